// PlayerController: the gun it holds, the bullets loaded into it and the permission to fire.

#include <algorithm>

#include "flow/game_controller.h"
#include "platform/render/animator.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/value_tweens.h"
#include "player/ammo_controller.h"
#include "player/gun_controller.h"
#include "player/player_controller.h"

// Levels outside the list take the nearest model: with 4 children, level 6 gives index 3 and level
// -1 gives index 0. With no holder or no children, the current gun stays as it is.
void PlayerController::ChooseGun(int gunLevel) {
    rm::GameObject* holder = gunHolder.get();
    if (!holder || holder->childCount() == 0) return;
    const int n = static_cast<int>(holder->childCount());
    const int index = gunLevel >= n ? n - 1 : std::max(gunLevel, 0);
    currentGun = holder->GetChild(static_cast<std::size_t>(index));
    // Every model is switched off before the chosen one goes on, so exactly one is left showing,
    // even if it was already the current gun.
    for (std::size_t i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->SetActive(false);
    currentGun->SetActive(true);
}

// Full reset for a new start: bullets, permissions and the level-end flag go first, then the gun
// is chosen and prepared. The text comes last so that it shows the emptied list.
void PlayerController::SetCurrentGun(int gunLevel) {
    ammoLevelsList.clear();
    canMove = false;
    canShoot = false;
    isEndGame = false;
    ChooseGun(gunLevel);
    if (GunController* gun = CurrentGunController()) gun->SetGunForStart();
    UpdateCapacityText();
}

// Changes only the model. Bullets and permissions carry over, and the magazine is opened or closed
// to match whether any bullets are held.
void PlayerController::UpgradeGun(int gunLevel) {
    ChooseGun(gunLevel);
    GunController* gun = CurrentGunController();
    if (!gun) return;
    // The new model's slots are left as they were: it shows what it showed when last held.
    if (ammoLevelsList.empty()) gun->OpenMagazine();
    else gun->CloseMagazine(0.01f);
}

bool PlayerController::IsGunFull() const {
    const GameController* game = GameController::instance.get();
    // Without a game controller the capacity is 0, so the gun counts as full.
    return static_cast<int>(ammoLevelsList.size()) >= (game ? game->GetCurrentCapacity() : 0);
}

// More than a query: when shooting is allowed, the list is empty and the character can move, it
// also starts the notice flash. The shooting point asks every frame, so canColorNoAmmoText keeps
// flashes from piling up.
bool PlayerController::CanShoot() {
    if (!canShoot) return false;
    if (!ammoLevelsList.empty()) return true;
    if (!canMove || !canColorNoAmmoText) return false;

    // The gun is empty under the finger: flash the notice, again each time a flash ends.
    canColorNoAmmoText = false;
    rm::TextMesh3D* text = noAmmoText.get();
    if (!text) {
        // No flash will run to give the flag back, so it is restored here.
        canColorNoAmmoText = true;
        return false;
    }
    rm::Ref<rm::TextMesh3D> notice = text;
    rm::Ref<PlayerController> self = this;
    auto get = [notice] { return notice ? notice->color() : rm::Color::White(); };
    auto set = [notice](const rm::Color& c) { if (notice) notice->SetColor(c); };
    // Fades in over 0.3 seconds, then out over 0.5. The flag returns only after the fade-out, so
    // flashes come at least 0.8 seconds apart.
    rm::tween::ColorTo(get, set, rm::Color{1, 1, 1, 1}, 0.3f).SetTarget(*text).OnComplete([self, get, set, notice] {
        if (!notice) return;
        rm::tween::ColorTo(get, set, rm::Color{1, 1, 1, 0}, 0.5f).SetTarget(*notice).OnComplete([self] {
            if (PlayerController* p = self.get()) p->canColorNoAmmoText = true;
        });
    });
    return false;
}

void PlayerController::PlayShootAnim() {
    if (rm::Animator* a = anim.get()) a->SetTrigger("Shoot");
}

int PlayerController::DecreaseBulletAmount() {
    if (ammoLevelsList.empty()) return 0;  // the shooting point asks CanShoot first
    // Bullets leave from the front and are loaded at the back, so they are fired in the order they
    // were caught.
    const int level = ammoLevelsList.front();
    ammoLevelsList.erase(ammoLevelsList.begin());
    UpdateCapacityText();

    if (GunController* gun = CurrentGunController()) {
        rm::Transform& model = gun->transform();
        // Ends a recoil still running from the last shot. The new one tips the model to -8 degrees
        // in 0.1 seconds, and the delayed second turn brings it back by 0.2.
        rm::Tween::Kill(model);
        rm::tween::LocalRotate(model, rm::Vec3(-8, 0, 0), 0.1f);
        rm::tween::LocalRotate(model, rm::Vec3(0, 0, 0), 0.1f).SetDelay(0.1f);
        if (ammoLevelsList.empty()) gun->StopShooting(0);
    }
    return level;
}

// The bullet counts as held from the moment its flight starts, so IsGunFull and the text already
// include pieces still in the air. A piece without an AmmoController loads as level 0.
void PlayerController::MoveAmmoToHolder(rm::GameObject& ammo, float movementTime) {
    rm::Transform& piece = ammo.transform();
    rm::Tween::Kill(piece);
    const AmmoController* ammoController = ammo.GetComponent<AmmoController>();
    ammoLevelsList.push_back(ammoController ? ammoController->ammoLevel : 0);
    UpdateCapacityText();

    GunController* gun = CurrentGunController();
    rm::GameObject* magazine = gun ? gun->magazine.get() : nullptr;
    // With no magazine to fly to, the piece is destroyed at once; its bullet stays in the list.
    if (!magazine) {
        rm::Destroy(&ammo);
        return;
    }
    piece.SetParent(&magazine->transform(), true);
    const std::size_t held = ammoLevelsList.size();
    const std::size_t slots = gun->SlotCount();
    // held already includes this piece. With 10 slots, the third piece heads for index 3, while
    // the tenth and later ones head for index 0.
    const std::size_t s = held < slots ? held : 0;
    rm::Vec3 toPosition{0, 0, 0}, toAngles{0, 0, 0};
    if (rm::GameObject* slot = gun->Slot(s)) {
        toPosition = slot->transform().localPosition();
        toAngles = slot->transform().localEulerAngles();
    }
    rm::tween::LocalMove(piece, toPosition, movementTime);
    rm::Ref<rm::GameObject> flying = &ammo;
    rm::Ref<PlayerController> self = this;
    rm::tween::LocalRotate(piece, toAngles, movementTime).OnComplete([flying, self] {
        if (rm::GameObject* a = flying.get()) rm::Destroy(a);
        // The gun may have changed during the flight: the one held now shows the bullet.
        if (PlayerController* p = self.get())
            if (GunController* g = p->CurrentGunController()) g->ShowNextBullet();
    });
}
