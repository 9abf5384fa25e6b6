/*
 * Turns pointer movement into sideways motion and tilt, and settles what the magnet takes and when
 * control passes on. Update steers only while the gameplay panel is active and canMove is set, but
 * casts the ray regardless; LateUpdate then fixes the place along the track. Trigger callbacks
 * deal with ammo, walls, gates, hints and negative magnets. Catches and ray hits share
 * isForceActive, so either one rests both until ResetMagnetForce ends. FinishControl clears
 * canMove and calls the game controller's ChangeControl; StartControl sets canMove again.
 */
#include "player/magnet_controller.h"

#include <algorithm>
#include <string>

#include "flow/game_controller.h"
#include "foundation/quorl.h"
#include "platform/core/engine.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/spline/spline_follower.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweens.h"
#include "player/ammo_controller.h"
#include "player/drag_scale.h"
#include "player/edge_hold.h"
#include "player/magnet_effect_controller.h"
#include "player/negative_magnet_controller.h"
#include "player/player_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/sand_money_box_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"

namespace Core {

namespace {

// Both numbers must match the layers named in CastMagnetRay's mask: on a mismatch a hit would
// still rest the force but reach neither branch.
constexpr int kGateLayer = 9;
constexpr int kSandMoneyBoxLayer = 12;


float PointerX() { return rm::Input::mousePosition().x; }

/// A child of POINTS chosen uniformly at random, or null when it has none.
rm::GameObject* RandomChild(const rm::Ref<rm::GameObject>& points) {
    rm::GameObject* parent = points.get();
    if (!parent || parent->childCount() == 0) return nullptr;
    // The child count is passed as the upper bound, so the integer Range has to exclude it: with 4
    // children the valid indexes are 0 to 3.
    return parent->GetChild(static_cast<std::size_t>(rm::Random::Range(0, static_cast<int>(parent->childCount()))));
}

/// Seconds a one-shot effect made from TEMPLATE needs to play out; it is destroyed after that.
double EffectLifetime(const rm::GameObject& effect) {
    // The slowest non-looping system decides: 1 s of emission with 0.5 s particles beside 0.3 s
    // with 2 s particles gives 2.3 s. With only looping systems, or none, the result is 2 s.
    double longest = 0;
    for (const rm::ParticleSystem* p : effect.GetComponentsInChildren<rm::ParticleSystem>(true)) {
        if (p->emission.loop) continue;  // a looping effect needs a fixed end
        longest = std::max(longest, double(p->emission.duration + p->emission.startLifetime));
    }
    return longest > 0 ? longest : 2.0;
}

}  // namespace

void MagnetController::Start() {
    canMove = true;
    isForceActive = true;
    isNegativeMagnetActive = true;
    canColorCapacityFullText = true;
    characterTransform = &transform();
    // The tilt compares local x with local x: seeding it from the world x would give the magnet
    // a first-frame kick whenever its track does not run along x = 0.
    previousXPosition = transform().localPosition().x;
}

void MagnetController::Update() {
    if (PanelManager::IsPanelActive<GamePlayPanel>() && canMove) {
        Slide();
        Tilt();
    }
    // Not tied to canMove, so gates and boxes under the magnet are still worked after
    // FinishControl.
    CastMagnetRay();
}

void MagnetController::LateUpdate() {
    // After every Update and tween: the character's move and any knockback of this frame are in.
    rm::SplineFollower* own = follower.get();
    const rm::SplineFollower* runner = runnerFollower.get();
    // Does nothing until the first Slide has found both followers; without a character to follow,
    // the magnet's own follower alone decides its distance.
    if (!isGameStarted || !own || !runner) return;
    own->SetDistance(runner->GetDistance() + runnerLead);
}

void MagnetController::Slide() {
    // One-time start of the level, on the first frame that Update lets Slide run.
    if (!isGameStarted) {
        isGameStarted = true;
        if (rm::GameObject* parent = gameObject().parent()) follower = parent->GetComponent<rm::SplineFollower>();
        GameController* game = GameController::instance.get();
        if (rm::SplineFollower* f = follower.get(); f && game) f->followSpeed = game->splineFollowerSpeed;
        if (game) game->AdjustLevelStartControls();
        // The magnet camera frames the magnet and, below it, the character just behind: the
        // magnet keeps the lead it sets off with, so the character never drops out of that view
        // when it runs slower in gun control or is knocked back.
        if (PlayerController* runner = game ? game->player.get() : nullptr; runner && runner->follower) {
            runnerFollower = runner->follower;
            // Measured once: a magnet at 12 with the character at 7 gives a lead of 5, which
            // LateUpdate adds to the character's distance from then on.
            if (rm::SplineFollower* f = follower.get()) runnerLead = f->GetDistance() - runnerFollower->GetDistance();
        }
        // The finger that started the level may still be down: the drag counts from here.
        mouseStartPos = PointerX();
    }
    // The press frame only sets the reference, so a finger put down elsewhere does not make the
    // magnet leap by the distance from the last touch.
    if (rm::Input::GetMouseButtonDown(0)) {
        mouseStartPos = PointerX();
        leftPush.Reset();
        return;
    }
    if (!rm::Input::GetMouseButton(0)) {
        leftPush.Reset();
        return;
    }

    const float pointerX = PointerX();
    rm::Transform& t = transform();
    rm::Vec3 local = t.localPosition();
    const float before = local.x;
    // On a 1080-wide screen the divisor is 60 x 1080 / 540 = 120, so 30 pixels move the magnet
    // 0.25 units.
    local.x += (pointerX - mouseStartPos) / ScreenPixelsPerUnit(pixelsPerUnit);
    // Added before the push is measured, so a finger held still at the left edge goes on building
    // it until control is handed over.
    if (FingerAtEdge(pointerX, HandOverPush::Side::Min)) local.x -= EdgeHoldCarry();
    // Without a limits asset both bounds are 0, which pins the magnet to local x 0.
    const float minX = platformLimits ? platformLimits->MinValue : 0.f;
    const float maxX = platformLimits ? platformLimits->MaxValue : 0.f;
    // Checked before the clamp: only a deliberate push past the edge hands over, not a rest on it.
    if (leftPush.Add(before, local.x, minX)) FinishControl();
    // FinishControl does not end this method, so the hand-over frame is clamped too. The inner max
    // keeps the bounds in order, as std::clamp requires, if the maximum lies below the minimum.
    local.x = std::clamp(local.x, minX, std::max(minX, maxX));
    t.SetLocalPosition(local);
    // Each frame counts only its own pixels, so travel beyond a limit is not stored and a finger
    // turning back moves the magnet at once.
    mouseStartPos = pointerX;
}

void MagnetController::Tilt() {
    rm::Transform& t = transform();
    const float x = t.localPosition().x;
    const rm::Vec3 e = t.localEulerAngles();
    // Positive when moving left: a step of 0.5 units to the left adds 1 degree to x, the same step
    // to the right takes 1 away.
    const float moved = previousXPosition - x;
    if (moved != 0.f) {
        t.SetLocalEulerAngles({e.x + 2.f * moved, e.y, e.z});
    } else {
        // Each still frame removes a share of the remaining tilt, with the weight stored by the
        // previous still frame. At 60 frames a second that is 0.05; the clamp stops a long frame
        // from overshooting the rest pose.
        const float w = std::clamp(rotationVariable, 0.f, 1.f);
        // Angles above 180 close upwards to 360 so that the magnet turns back the short way: with
        // weight 0.05, 350 becomes 350.5 while 10 becomes 9.5.
        const float angle = e.x > 180.f ? e.x + (360.f - e.x) * w : e.x - e.x * w;
        t.SetLocalEulerAngles({angle, 90.f, magnetMovementAngle});
        rotationVariable = rm::Time::deltaTime() * 3.f;
    }
    previousXPosition = x;
}

void MagnetController::CastMagnetRay() {
    if (!isForceActive) return;
    rm::GameObject* origin = raycastPoint.get();
    if (!origin) return;
    const uint32_t mask = rm::LayerMask::GetMask({"LayerGate", "SandMoneyBox"});
    rm::RaycastHit hit;
    if (!rm::Physics::Raycast(origin->transform().position(), {0, -1, 0}, hit, rm::kUnlimitedDistance, mask)) return;
    // The hit itself starts the rest, even if no gate or box controller is found above the struck
    // object.
    StartRoutine(ResetMagnetForce());
    rm::GameObject* struck = hit.gameObject();
    if (!struck) return;
    if (struck->layer() == kGateLayer) {
        if (auto* gate = struck->GetComponentInParent<ManipulativeGateController>()) gate->ThrowNextChain(1, *this);
    } else if (struck->layer() == kSandMoneyBoxLayer) {
        if (auto* box = struck->GetComponentInParent<SandMoneyBoxController>()) box->CollectPart(*this);
    }
}

rm::Routine MagnetController::ResetMagnetForce() {
    isForceActive = false;
    GameController* game = GameController::instance.get();
    // The pause is read anew for each rest, so a changed value counts from the next one; without a
    // game controller it is 0 seconds.
    co_await rm::WaitForSeconds(game ? game->GetMagnetWaitTime() : 0.0);
    isForceActive = true;
}

rm::Routine MagnetController::NegativeMagnetTimer() {
    isNegativeMagnetActive = false;
    GameController* game = GameController::instance.get();
    co_await rm::WaitForSeconds(game ? game->negativeMagnetTimer : 0.0);
    isNegativeMagnetActive = true;
}

void MagnetController::AttractAmmo(rm::GameObject& ammo) {
    // Only OnTriggerEnter calls this, so a piece that enters during a rest is passed over until it
    // enters again.
    if (!canMove || !isForceActive) return;
    StartRoutine(ResetMagnetForce());
    if (rm::GameObject* effect = pullExplosionEffect.get()) {
        rm::GameObject* copy = rm::Instantiate(*effect, ammo.transform().position() + rm::Vec3(0, 1.5f, 0), rm::Quat(1, 0, 0, 0));
        rm::Destroy(copy, EffectLifetime(*copy));
    }
    AmmoController* piece = ammo.GetComponent<AmmoController>();
    GameController* game = GameController::instance.get();
    // Checked after the rest and the effect have started, so a full magnet spends its turn on the
    // refused piece as well.
    if (game && game->IsMagnetFull()) {
        FlashCapacityFullText();
        if (piece) piece->Jump();
        return;
    }
    if (!piece) return;
    rm::GameObject* stick = RandomChild(magnetStickPositions);
    // The fallbacks in order: the stick holder itself when it has no children, then the magnet's
    // own object when no holder is set.
    if (!stick) stick = magnetStickPositions ? magnetStickPositions.get() : &gameObject();
    piece->MoveToMagnet(*stick);
}

void MagnetController::FlashCapacityFullText() {
    rm::TextMesh3D* text = capacityFullText.get();
    if (!text || !canColorCapacityFullText) return;
    // Stays false until the fade-out completes, about 0.6 s later, so further refusals during a
    // flash do not start a second one.
    canColorCapacityFullText = false;
    // The tweens can outlast the text or this magnet, so their callbacks hold refs and test them
    // rather than keep raw pointers.
    rm::Ref<rm::TextMesh3D> textRef = text;
    rm::Ref<MagnetController> self = this;
    auto getter = [textRef] { return textRef ? textRef->color() : rm::Color::White(); };
    auto setter = [textRef](const rm::Color& c) { if (textRef) textRef->SetColor(c); };
    rm::tween::ColorTo(getter, setter, rm::Color{1, 1, 1, 1}, 0.3f).SetTarget(*text).OnComplete([textRef, self] {
        auto get = [textRef] { return textRef ? textRef->color() : rm::Color::White(); };
        auto set = [textRef](const rm::Color& c) { if (textRef) textRef->SetColor(c); };
        rm::Tween fade = rm::tween::ColorTo(get, set, rm::Color{1, 1, 1, 0}, 0.3f).OnComplete([self] {
            if (self) self->canColorCapacityFullText = true;
        });
        if (textRef) fade.SetTarget(*textRef);
    });
}

void MagnetController::OnTriggerEnter(rm::Collider& other) {
    const std::string& tag = other.tag();
    if (tag == "Ammo") {
        AttractAmmo(other.gameObject());
    } else if (tag == "Wall") {
        FinishControl();  // in gun control too: the game controller then hands back to the magnet
    } else if (tag == "GateHead") {
        if (auto* gate = other.gameObject().GetComponentInParent<ManipulativeGateController>()) gate->DeactivateGate(true);
    } else if (tag == "ShowSlideLeft") {
        if (GameController* game = GameController::instance.get()) game->ShowTutorialPanel("SlideLeft");
    } else if (tag == "ShowSlideRight") {
        if (GameController* game = GameController::instance.get()) game->ShowTutorialPanel("SlideRight");
    }
    // "NegativeMagnet", "SandMoneyBox", "ManipulativeGate" and the rest: nothing on entering.
}

void MagnetController::OnTriggerStay(rm::Collider& other) {
    // Runs repeatedly while the overlap lasts; isNegativeMagnetActive spaces the losses by the
    // game controller's negativeMagnetTimer.
    if (!other.CompareTag("NegativeMagnet") || !isNegativeMagnetActive || !canMove) return;
    NegativeMagnetController* negative = other.GetComponent<NegativeMagnetController>();
    if (!negative) negative = other.gameObject().GetComponentInParent<NegativeMagnetController>();
    StartRoutine(NegativeMagnetTimer());
    if (GameController* game = GameController::instance.get(); game && negative) game->MoveBulletToNegativeMagnet(*negative);
}

void MagnetController::OnTriggerExit(rm::Collider& /*other*/) {}

void MagnetController::SetEffectsActive(bool active) {
    if (rm::GameObject* left = magnetEffectLeft.get()) left->SetActive(active);
    if (rm::GameObject* right = magnetEffectRight.get()) right->SetActive(active);
}

void MagnetController::StartControl() {
    SetEffectsActive(true);
    // Without a fresh reference, the pointer's travel since the last steered frame would shift the
    // magnet as soon as sliding resumes.
    mouseStartPos = PointerX();
    leftPush.Reset();
    canMove = true;
}

void MagnetController::FinishControl() {
    SetEffectsActive(false);
    // Stops sliding, ammo catches and losses to negative magnets until StartControl.
    canMove = false;
    rm::tween::LocalRotate(transform(), {0, 90, magnetMovementAngle}, 0.2f);
    if (GameController* game = GameController::instance.get()) game->ChangeControl();
}

void MagnetController::UpdateCapacityText(int collectedAmount) {
    rm::GameObject* holder = capacityText.get();
    if (!holder) return;
    rm::TextMesh3D* text = holder->GetComponentInChildren<rm::TextMesh3D>(true);
    GameController* game = GameController::instance.get();
    if (!text || !game) return;
    text->SetText(std::to_string(collectedAmount) + "/" + std::to_string(game->GetCurrentCapacity()));
}

void MagnetController::SetCurrentMagnet(int level) {
    for (const rm::Ref<rm::GameObject>& effect : {magnetEffectLeft, magnetEffectRight})
        if (rm::GameObject* e = effect.get())
            if (auto* controller = e->GetComponent<MagnetEffectController>())
                controller->SetEffectSpeed(static_cast<float>(level));
    // The swelling grows by 10 per level up to 100: level 3 gives 30, level 10 and above give 100.
    if (auto* mesh = gameObject().GetComponentInChildren<rm::SkinnedMeshRenderer>(true); mesh && mesh->blendShapeCount() > 0)
        mesh->SetBlendShapeWeight(0, std::min(static_cast<float>(level) * 10.f, 100.f));
    // The capacity shown comes from the game controller, not from level, so it must already be up
    // to date there.
    UpdateCapacityText(0);
}

void MagnetController::MoveDummyObject(rm::GameObject& dummyObject) {
    QuorlSDK::Quorl::VibrateSoft();
    rm::Transform& t = dummyObject.transform();
    // Tweens already running on the object would compete with the ones started below.
    rm::Tween::Kill(t);
    t.SetParent(&transform(), true);
    const rm::GameObject* stick = RandomChild(magnetStickPositions);
    // With no stick point the object shrinks into the magnet's own origin.
    const rm::Vec3 target = stick ? stick->transform().localPosition() : rm::Vec3(0, 0, 0);
    const rm::Vec3 turn(static_cast<float>(rm::Random::Range(-180, 180)), static_cast<float>(rm::Random::Range(-180, 180)),
                        static_cast<float>(rm::Random::Range(-180, 180)));
    rm::tween::LocalMove(t, target, dummyObjectMovementTime);
    rm::tween::LocalRotate(t, turn, dummyObjectMovementTime);
    rm::Ref<rm::GameObject> dummy = &dummyObject;
    // All three tweens last equally long, so the object arrives just as it shrinks to nothing. It
    // is then hidden, not destroyed, and this method leaves it a child of the magnet.
    rm::tween::Scale(t, 0.f, dummyObjectMovementTime).OnComplete([dummy] {
        if (rm::GameObject* d = dummy.get()) d->SetActive(false);
    });
}

}  // namespace Core
