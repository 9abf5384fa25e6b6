// PlayerController: the character's movement, its control hand-overs, what it runs into and the
// knockback. Its gun operations are in player_gun.cpp.

#include "player/player_controller.h"

#include <algorithm>
#include <string>

#include "flow/game_controller.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/value_tweens.h"
#include "player/drag_scale.h"
#include "player/edge_hold.h"
#include "player/gun_controller.h"
#include "shootables/end_game_magnet_controller.h"
#include "shootables/enemy_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/money_box_controller.h"
#include "shootables/puppet_stickman_controller.h"
#include "shootables/shoot_target_controller.h"
#include "shootables/shooter_gate_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/level_slider_controller.h"
#include "ui/panel_manager.h"

namespace {

/// Where the character stands on its track when a level starts.
const rm::Vec3 kStartPosition{-9.f, 2.55f, -2.5f};
/// The most of the track (in hundredths) one knockback can take back.
constexpr float kMaxKnockback = 25.f;
}  // namespace

// The base Awake comes first because IsDuplicate depends on it, and a duplicate leaves before its
// own fields are set up. The follower is taken from the parent, which rides the spline while this
// object only slides in local x. Without one, speed changes, the level bar and the spline
// knockback do nothing.
void PlayerController::Awake() {
    Singleton<PlayerController>::Awake();
    if (IsDuplicate()) return;
    canColorNoAmmoText = true;
    ammoLevelsList.clear();
    rm::GameObject* parent = gameObject().parent();
    follower = parent ? parent->GetComponent<rm::SplineFollower>() : nullptr;
}

void PlayerController::Update() {
    if (!PanelManager::IsPanelActive<GamePlayPanel>()) return;
    // Runs before the canMove test, so the level bar keeps advancing while the character is not
    // under the finger's control.
    ShowProgress();
    if (!canMove) return;
    const float pointerX = rm::Input::mousePosition().x;
    if (rm::Input::GetMouseButtonDown(0)) {
        // The press frame only stores the anchor and moves nothing, so the character does not jump
        // towards the finger.
        mouseStartPos = pointerX;
        rightPush.Reset();
        return;
    }
    if (!rm::Input::GetMouseButton(0)) {
        rightPush.Reset();
        return;
    }

    rm::Transform& t = transform();
    rm::Vec3 p = t.localPosition();
    const float before = p.x;
    // Adds only the pointer's travel since the last frame. On a 540-wide screen, 110 pixels at 55
    // per unit shift the character 2 units.
    p.x += (pointerX - mouseStartPos) / ScreenPixelsPerUnit(kPixelsPerUnit);
    if (FingerAtEdge(pointerX, HandOverPush::Side::Max)) p.x += EdgeHoldCarry();
    const ClampVariable* limits = platformLimits.get();
    // Without limits both bounds equal p.x itself, so the clamp below changes nothing.
    const float minX = limits ? limits->MinValue : p.x;
    const float maxX = limits ? limits->MaxValue : p.x;
    // Checked before the clamp: only a deliberate push past the edge hands over, not a rest on it.
    if (limits && rightPush.Add(before, p.x, maxX)) FinishControl();
    // std::clamp needs its low bound not above its high one, so inverted limits such as 3 and 2
    // collapse to 2 and 2. This also runs after a hand-over, leaving the character within its
    // limits.
    p.x = std::clamp(p.x, std::min(minX, maxX), maxX);
    t.SetLocalPosition(p);
    // Moving the anchor every frame means travel beyond a limit is not stored up, so dragging back
    // moves the character at once.
    mouseStartPos = pointerX;
}

void PlayerController::ShowProgress() {
    const rm::SplineFollower* f = follower.get();
    const rm::Spline* track = f ? f->spline.get() : nullptr;
    if (!track) return;
    // Zero means the end has not been found yet, which keeps the walk along the track from running
    // every frame.
    if (progressEnd <= 0.f) {
        // The level completes where the character reaches the level-end object: the bar is full
        // there. Found once, as the track distance nearest to it (the whole track without one).
        progressEnd = track->Length();
        if (const rm::GameObject* end = rm::GameObject::FindWithTag("EndGameObject")) {
            const rm::Vec3 at = end->transform().position();
            float nearest = 1e30f;
            // Samples the track every half unit, so the result is a multiple of 0.5 whenever the
            // tagged object exists. The strict comparison keeps the earliest of equally near
            // points.
            for (float d = 0.f; d <= track->Length(); d += 0.5f) {
                const float gap = rm::math::Distance(track->PointAtDistance(d), at);
                if (gap < nearest) {
                    nearest = gap;
                    progressEnd = d;
                }
            }
        }
    }
    LevelSliderController::maxValue = progressEnd;
    LevelSliderController::value = f->GetDistance();
}

void PlayerController::SetSplineSpeed(float speed) {
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = speed;
}

void PlayerController::StartControl() {
    // Anchors at the current pointer, so travel made before control began is not applied as one
    // large step.
    mouseStartPos = rm::Input::mousePosition().x;
    rightPush.Reset();
    canMove = true;
    GameController* game = GameController::instance.get();
    if (GunController* gun = CurrentGunController()) gun->CloseMagazine(game ? game->magazineOpenCloseTime : 0.f);
    if (isEndGame) return;
    // Real time: the pieces fly into the magazine for that long, paused or not.
    rm::Ref<PlayerController> self = this;
    rm::tween::DelayedCall(game ? game->bulletMovementTime : 0.f, [self] {
        // Control may have ended or the level end begun during the delay, so both flags are tested
        // again before shooting is allowed.
        PlayerController* p = self.get();
        if (p && p->canMove && !p->isEndGame) p->canShoot = true;
    }, true).SetTarget(*this);
}

// Does nothing once the level end has started, so a push past the right limit cannot change
// control there. Both flags drop before ChangeControl, which therefore already finds this
// character idle. The gun is told how many bullets are still held.
void PlayerController::FinishControl() {
    if (isEndGame) return;
    canMove = false;
    canShoot = false;
    if (GunController* gun = CurrentGunController()) gun->StopShooting(static_cast<int>(ammoLevelsList.size()));
    if (GameController* game = GameController::instance.get()) game->ChangeControl();
}

void PlayerController::MoveToStartPosition() { rm::tween::LocalMove(transform(), kStartPosition, 0.2f); }

void PlayerController::UpdateCapacityText() {
    rm::TextMesh3D* text = capacityText.get();
    if (!text) return;
    const GameController* game = GameController::instance.get();
    const int capacity = game ? game->GetCurrentCapacity() : 0;
    // Three bullets with a capacity of ten read "3/10"; without a game controller the capacity
    // reads 0.
    text->SetText(std::to_string(ammoLevelsList.size()) + "/" + std::to_string(capacity));
}

void PlayerController::CloseCapacityText() {
    if (rm::TextMesh3D* text = capacityText.get())
        if (rm::GameObject* badge = text->gameObject().parent()) badge->SetActive(false);
}

// Dispatches on the tag of the touched object, and a tag not listed has no effect. Each component
// is looked up before use, so a tagged object lacking it is passed over, except that an enemy
// still knocks the character back.
void PlayerController::OnTriggerEnter(rm::Collider& other) {
    rm::GameObject& touched = other.gameObject();
    const std::string& tag = touched.tag();
    rm::GameObject* parent = touched.parent();
    if (tag == "Wall") return;
    if (tag == "GateHead") {
        // The gate component sits on the head's parent, whereas the other tags look on the touched
        // object itself.
        if (auto* gate = parent ? parent->GetComponent<ManipulativeGateController>() : nullptr) gate->DeactivateGate(true);
    } else if (tag == "CollectMoney") {
        if (auto* box = touched.GetComponent<MoneyBoxController>()) box->GetAllMoneyReward();
    } else if (tag == "ShootTarget") {
        if (auto* target = touched.GetComponent<ShootTargetController>()) target->CloseTarget();
    } else if (tag == "Gate") {
        if (auto* gate = touched.GetComponent<ShooterGateController>()) gate->DeactivateGate(true);
    } else if (tag == "RoadEnd") {
        StartLevelEnd(other);
    } else if (tag == "EndGameObject") {
        StopAtLevelEnd(other);
    } else if (tag == "Collectable") {
        if (GameController* game = GameController::instance.get()) game->Collect(touched, 1, true, true);
    } else if (tag == "Enemy") {
        if (auto* enemy = touched.GetComponent<EnemyController>()) enemy->IncrementPlayerHitAmount();
        // Takes back 2 hundredths of the track over one second.
        KnockbackPlayer(2, 1, true);
    } else if (tag == "Puppet") {
        if (auto* puppet = touched.GetComponent<PuppetStickmanController>()) puppet->CollectAllParts();
    }
}

void PlayerController::StartLevelEnd(rm::Collider& roadEnd) {
    GameController* game = GameController::instance.get();
    if (GunController* gun = CurrentGunController()) gun->CloseMagazine(game ? game->magazineOpenCloseTime : 0.f);
    // Set before the game controller is called, so any StartControl or FinishControl from here on
    // sees the level end. It also stops a pending delayed call from turning shooting back on.
    isEndGame = true;
    canShoot = false;
    if (game) game->StartLevelEndControl();
    // With its collider off, the road end cannot start this sequence a second time.
    roadEnd.SetEnabled(false);
    if (game) SetSplineSpeed(game->levelEndSlowSplineSpeed);
    StartRoutine(SlowPhase());
    CloseCapacityText();
}

rm::Routine PlayerController::SlowPhase() {
    const GameController* game = GameController::instance.get();
    co_await rm::WaitForSeconds(game ? game->levelEndSlowTime : 0.f);
    // The instance is fetched again because the game controller may have gone during the wait.
    // Only now does the slow speed give way to the level-end speed and the magnet start.
    if (const GameController* g = GameController::instance.get()) SetSplineSpeed(g->splineFollowerLevelEndSpeed);
    if (GunController* gun = CurrentGunController()) gun->StartGunMagnet();
}

void PlayerController::StopAtLevelEnd(rm::Collider& endGameObject) {
    SetSplineSpeed(0);
    // From here Update still feeds the level bar but ignores the finger.
    canMove = false;
    canShoot = false;
    if (GunController* gun = CurrentGunController())
        if (EndGameMagnetController* magnet = gun->GetMagnet()) magnet->StopMagnet();
    if (GameController* game = GameController::instance.get()) game->SetLevelEndObject(endGameObject.transform().position());
}

// Has two modes. Off the spline, forceAmount is a relative move in z and the follower is left
// alone. On the spline it is hundredths of the track, taken back by animating the follower's
// percent.
void PlayerController::KnockbackPlayer(float forceAmount, float time, bool isUsingSpline) {
    rm::Ref<PlayerController> self = this;
    if (!isUsingSpline) {
        rm::tween::MoveZ(transform(), forceAmount, time).SetRelative().OnComplete([] {
            QuorlExtensions::QX_Print("Knockback done.");
        });
        return;
    }
    rm::SplineFollower* f = follower.get();
    if (!f) return;
    // The follower must stand still, or its own advance would compete with the percent written by
    // the tween.
    f->followSpeed = 0;
    const float p = f->GetPercent();
    const float back = std::min(forceAmount, kMaxKnockback) / 100.f;
    // From 0.5, a force of 2 leads to 0.48 and a force of 40 is capped at 25, leading to 0.25.
    // From 0.1, a force of 25 stops at the track's start, 0.
    const float target = p <= back ? 0.f : p - back;
    rm::tween::Float(p, target, time, [self](float value) {
        if (PlayerController* player = self.get())
            if (rm::SplineFollower* fl = player->follower.get()) fl->SetPercent(value);
    }).SetTarget(*this).OnComplete([self] {
        PlayerController* player = self.get();
        const GameController* game = GameController::instance.get();
        // The follower resumes at the game controller's gun speed, not at the speed it had before
        // the hit.
        if (player && game) player->SetSplineSpeed(game->splineFollowerGunSpeed);
        QuorlExtensions::QX_Print("Knockback done.");
    });
}

// Looked up on every call, so it follows a change of currentGun; callers must handle null.
GunController* PlayerController::CurrentGunController() const {
    rm::GameObject* gun = currentGun.get();
    return gun ? gun->GetComponent<GunController>() : nullptr;
}
