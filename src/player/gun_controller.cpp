/*
 * Poses the gun's magazine and shows or hides its bullet slots. Slots are found afresh by walking
 * the magazine's children, so an index stays right while caught pieces join the same parent.
 * Opening snaps to the pose and closing is tweened; both first kill the tweens running on the
 * magazine. StopShooting chooses between them by the player's isEndGame flag.
 */
#include "player/gun_controller.h"

#include "flow/game_controller.h"
#include "foundation/quorl_extensions.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "player/ammo_controller.h"
#include "player/player_controller.h"
#include "shootables/end_game_magnet_controller.h"

namespace {
// Caught pieces fly into the magazine as its children too; they are not slots.
bool IsSlot(const rm::GameObject& child) { return child.GetComponent<AmmoController>() == nullptr; }
}  // namespace

std::size_t GunController::SlotCount() const {
    const rm::GameObject* m = magazine.get();
    if (!m) return 0;
    std::size_t n = 0;
    for (const auto& child : m->children()) n += IsSlot(*child);
    return n;
}

rm::GameObject* GunController::Slot(std::size_t i) const {
    const rm::GameObject* m = magazine.get();
    if (!m) return nullptr;
    for (const auto& child : m->children()) {
        // The index counts slots only: with children slot, piece, slot, Slot(1) passes over the
        // piece and returns the third child.
        if (!IsSlot(*child)) continue;
        if (i == 0) return child.get();
        --i;
    }
    return nullptr;
}

void GunController::SetGunForStart() {
    if (rm::GameObject* m = gunMagnet.get()) m->SetActive(false);
    for (std::size_t i = 0; i < SlotCount(); ++i) Slot(i)->SetActive(false);
    OpenMagazine();
}

void GunController::OpenMagazine() {
    rm::GameObject* m = magazine.get();
    const rm::GameObject* open = magazineOpenPosition.get();
    if (!m || !open) return;
    rm::Tween::Kill(m->transform());  // a close still under way would undo the open pose
    m->transform().SetLocalRotation(open->transform().localRotation());
    m->transform().SetLocalPosition(open->transform().localPosition());
}

void GunController::CloseMagazine(float time) {
    if (const GameController* game = GameController::instance.get()) QuorlExtensions::QX_PlaySound(game->magazineClose);
    rm::GameObject* m = magazine.get();
    if (!m) return;
    // Tweens left from an earlier close would pull at the same pose as the two started here.
    rm::Tween::Kill(m->transform());
    rm::tween::LocalRotate(m->transform(), rm::Vec3(0, 0, 0), time);
    rm::tween::LocalMove(m->transform(), initialMagazinePosition, time);
}

void GunController::StopShooting(int bulletCount) {
    // A negative count is treated as 0 and hides every slot. With 8 slots and a count of 3, slots
    // 3 to 7 are hidden and 0 to 2 keep the state they had.
    for (std::size_t i = bulletCount < 0 ? 0 : static_cast<std::size_t>(bulletCount); i < SlotCount(); ++i)
        Slot(i)->SetActive(false);
    const PlayerController* player = PlayerController::instance.get();
    if (player && player->isEndGame) {
        const GameController* game = GameController::instance.get();
        CloseMagazine(game ? game->magazineOpenCloseTime : 0.f);
    } else {
        OpenMagazine();
    }
}

void GunController::ShowNextBullet() {
    for (std::size_t i = 0; i < SlotCount(); ++i) {
        // Not null here: the index is below SlotCount(), and the loop does not change the
        // children.
        rm::GameObject* slot = Slot(i);
        if (slot->activeSelf()) continue;
        slot->SetActive(true);
        return;
    }
}

void GunController::StartGunMagnet() {
    if (rm::GameObject* m = gunMagnet.get()) m->SetActive(true);
}

EndGameMagnetController* GunController::GetMagnet() const {
    const rm::GameObject* m = gunMagnet.get();
    return m ? m->GetComponent<EndGameMagnetController>() : nullptr;
}
