/*
 * Takes a gate from locked to unlocked to taken. Both ThrowNextChain overloads pass a hit to
 * LowerPower, which lowers the lock, opens it or, once it is open, raises the buff amount; they
 * move chains only when it returns true. Chains leave from the front of gateChains, so that list
 * holds what still hangs on the gate. DeactivateGate ends the cycle by handing the amount to the
 * GameController.
 */
#include "shootables/manipulative_gate_controller.h"

#include <algorithm>
#include <cmath>

#include "flow/game_controller.h"
#include "foundation/number_format.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "player/magnet_controller.h"

namespace {
void SetText(const rm::Ref<rm::TextMesh3D>& text, std::string value) {
    if (rm::TextMesh3D* t = text.get()) t->SetText(std::move(value));
}
void SetShown(const rm::Ref<rm::TextMesh3D>& text, bool shown) {
    if (rm::TextMesh3D* t = text.get()) t->gameObject().SetActive(shown);
}
void DisableCollider(rm::GameObject* object) {
    if (object)
        if (auto* collider = object->GetComponent<rm::Collider>()) collider->SetEnabled(false);
}
}  // namespace

void ManipulativeGateController::Start() {
    SetShown(gateBuffAmountText, false);
    SetShown(gateBuffText, false);
    isDeactivated = false;
    isUnlocked = false;
    // A lock without power opens at the first hit; no share of chains to strip before that.
    removeChainCountPerHit =
        gatePower > 0 ? static_cast<int>(std::trunc(static_cast<float>(gateChains.size()) / gatePower)) : 0;
    SetText(gatePowerText, NumberFormat::Default(gatePower));
    SetText(gateBuffText, GateBuffTypeName(gateBuffType));
    SetText(gateBuffAmountText, NumberFormat::Default(gateBuffAmount));
}

// The hit that opens the lock returns false with TAKEN empty, because UnlockGate hides the chains
// that are left. Surplus power is dropped: a hit of 5 on power 3 opens the gate and leaves
// gateBuffAmount as it was.
bool ManipulativeGateController::LowerPower(int power, std::vector<rm::Ref<rm::GameObject>>& taken) {
    if (isUnlocked) {
        IncrementBuffAmount(power);
        return false;
    }
    if (GameController* game = GameController::instance.get()) QuorlExtensions::QX_PlaySound(game->chainSound);
    gatePower -= static_cast<float>(power);
    if (gatePower <= 0) {
        UnlockGate();
        return false;
    }
    SetText(gatePowerText, NumberFormat::Default(gatePower));
    // The share was fixed in Start and does not depend on this hit's power: 10 chains at power 4
    // give 2 per hit, and 3 chains at power 5 give 0. The clamp to gateChains.size() keeps the
    // iterators below within the list.
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(removeChainCountPerHit, 0)), gateChains.size());
    taken.assign(gateChains.begin(), gateChains.begin() + static_cast<std::ptrdiff_t>(count));
    gateChains.erase(gateChains.begin(), gateChains.begin() + static_cast<std::ptrdiff_t>(count));
    for (const auto& chain : taken)
        if (rm::GameObject* c = chain.get()) c->transform().SetParent(nullptr, true);
    return true;
}

void ManipulativeGateController::ThrowNextChain(int power, Core::MagnetController& magnet) {
    std::vector<rm::Ref<rm::GameObject>> taken;
    if (!LowerPower(power, taken)) return;
    // The flight outlasts this call, so the routine takes the list over by value and holds the
    // magnet as a Ref, which it looks up again for each chain.
    StartRoutine(MoveChains(std::move(taken), rm::Ref<Core::MagnetController>(&magnet)));
}

void ManipulativeGateController::ThrowNextChain(int power) {
    std::vector<rm::Ref<rm::GameObject>> taken;
    if (!LowerPower(power, taken)) return;
    for (const auto& entry : taken) {
        rm::GameObject* chain = entry.get();
        if (!chain) continue;
        // Spots are drawn separately for each chain, so two may land on the same one; with no
        // spots a chain only turns where it is.
        if (!chainGroundPositions.empty()) {
            const auto& spot = chainGroundPositions[static_cast<std::size_t>(
                rm::Random::Range(0, static_cast<int>(chainGroundPositions.size())))];
            if (rm::GameObject* ground = spot.get())
                rm::tween::Jump(chain->transform(), ground->transform().position(), 5, 1, 1);
        }
        const rm::Vec3 spin(static_cast<float>(rm::Random::Range(-180, 180)),
                            static_cast<float>(rm::Random::Range(-180, 180)),
                            static_cast<float>(rm::Random::Range(-180, 180)));
        rm::tween::LocalRotate(chain->transform(), spin, 0.5f);
    }
}

rm::Routine ManipulativeGateController::MoveChains(std::vector<rm::Ref<rm::GameObject>> chains,
                                                   rm::Ref<Core::MagnetController> magnet) {
    for (const auto& entry : chains) {
        Core::MagnetController* m = magnet.get();
        if (rm::GameObject* chain = entry.get(); chain && m) m->MoveDummyObject(*chain);
        // Lets the chains leave one after another; an entry whose object is gone still uses up its
        // 0.02 seconds.
        co_await rm::WaitForSeconds(0.02);
    }
}

void ManipulativeGateController::IncrementBuffAmount(int power) {
    if (GameController* game = GameController::instance.get()) QuorlExtensions::QX_PlaySound(game->targetHit);
    gateBuffAmount += static_cast<float>(power);
    const std::string number = NumberFormat::Default(gateBuffAmount);
    // Only a positive amount gets a sign: from -5, a hit of 8 shows "+3", while a hit of 5 shows
    // zero without a plus.
    SetText(gateBuffAmountText, gateBuffAmount > 0 ? "+" + number : number);
}

void ManipulativeGateController::UnlockGate() {
    if (rm::GameObject* counter = counterObject.get()) counter->SetActive(false);
    for (const auto& chain : gateChains)
        if (rm::GameObject* c = chain.get()) c->SetActive(false);
    // From here LowerPower sends hits to the buff amount, and DeactivateGate no longer turns the
    // character away.
    isUnlocked = true;
    SetShown(gateBuffAmountText, true);
    SetShown(gateBuffText, true);
}

void ManipulativeGateController::DeactivateGate(bool /*shouldShowEffects*/) {
    if (!isUnlocked || isDeactivated) return;
    // Set before the effects start, so a second contact during the head's half second of tweens
    // returns above and cannot apply the buff twice.
    isDeactivated = true;
    GameController* game = GameController::instance.get();
    if (game) QuorlExtensions::QX_PlaySound(game->positiveGate);
    DisableCollider(&gameObject());
    if (rm::GameObject* head = gateHead.get()) {
        DisableCollider(head);
        rm::Transform& t = head->transform();
        const rm::Vec3 scale = t.localScale();
        // The callbacks run later, when the head may be gone, so they hold a Ref and check it. The
        // head swells by a fifth, shrinks back and only then is hidden.
        rm::Ref<rm::GameObject> ref = head;
        rm::tween::Scale(t, scale * 1.2f, 0.25f).OnComplete([ref, scale] {
            rm::GameObject* h = ref.get();
            if (!h) return;
            rm::tween::Scale(h->transform(), scale, 0.25f).OnComplete([ref] {
                if (rm::GameObject* done = ref.get()) done->SetActive(false);
            });
        });
    }
    // Without a controller the gate still animates and counts as taken, but no buff is applied.
    if (!game) return;
    switch (gateBuffType) {
        case GateBuffType::Capacity: game->UpgradeCapacity(gateBuffAmount); break;
        case GateBuffType::Range: game->UpgradeRange(gateBuffAmount); break;
        case GateBuffType::FireRate: game->UpgradeFireRate(gateBuffAmount); break;
        case GateBuffType::Speed: QuorlExtensions::QX_Print("Girdi ama updateleyemedi"); break;
    }
}
