/*
 * Drives the runner from the start of the run to a crash or the finish. Update waits for the
 * gameplay panel and the manager's slideActive, sets the run up once, then steers and breaks
 * blocks each frame. Trigger contacts collect money, spend a crash or end the run. Both endings go
 * through Stop, whose isStopped flag shuts off Update and further contacts.
 */
#include "modes/runner_merge/merge_runner_player_controller.h"

#include <algorithm>
#include <cmath>

#include "flow/game_controller.h"
#include "foundation/quorl.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_merge/equip_pedestal_controller.h"
#include "modes/runner_merge/run_finish_controller.h"
#include "modes/runner_merge/runner_merge_game_manager.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/tween/transform_tweens.h"
#include "platform/core/scene_search.h"
#include "player/drag_scale.h"
#include "ui/gameplay_panel.h"

using Kind = RunnerMergeGateController::ObjectTypes;

namespace {

// Added to a block's own half width in the weapon's sideways test.
constexpr float kRunnerHalfWidth = 0.45f;

}  // namespace

void MergeRunnerPlayerController::Awake() {
    isGamePlayPanelActive = false;
    subscriptions_.Add(GamePlayPanel::OnGamePlayPanelShown, [this] { isGamePlayPanelActive = true; });
    subscriptions_.Add(GamePlayPanel::OnGamePlayPanelHide, [this] { isGamePlayPanelActive = false; });
}

void MergeRunnerPlayerController::Start() {
    anim = GetComponent<rm::Animator>();
    isGameStarted = false;
    skins_.Add(RunnerMergeGateController::ResetSkin, [this](Kind kind) { ResetCharacterSkin(kind); });
    ResetCharacterSkin(Kind::ObjectType1);
    ResetCharacterSkin(Kind::ObjectType2);
}

void MergeRunnerPlayerController::OnDisable() { skins_.Reset(); }

void MergeRunnerPlayerController::SetPlayerSpeed() {
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = playerSpeed ? playerSpeed->Value : 0.f;
}

void MergeRunnerPlayerController::ResetCharacterSkin(Kind newType) {
    ShowEquipmentLook(newType == Kind::ObjectType1 ? weaponLooks : metalLooks,
                      RunnerMergeGateController::EquippedLevel(newType));
}

void MergeRunnerPlayerController::Update() {
    const RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    if (!isGamePlayPanelActive || !manager || !manager->slideActive || isStopped) return;
    if (!isGameStarted) BeginRun();
    Slide();
    // Runs after the slide, so the weapon tests this frame's sideways position.
    BreakBlocksAhead();
}

// Equipment is read once here, so weaponLevel and crashesLeft hold for the whole run. Metal level
// 3 gives two survivable crashes; level 1 gives none. The obstacle list is also gathered only now,
// and BreakBlocksAhead looks at nothing outside it.
void MergeRunnerPlayerController::BeginRun() {
    isGameStarted = true;
    rm::GameObject* parent = gameObject().parent();
    follower = parent ? parent->GetComponent<rm::SplineFollower>() : nullptr;
    SetPlayerSpeed();
    if (rm::Animator* a = anim.get()) a->SetBool("Run", true);
    weaponLevel = RunnerMergeGateController::EquippedLevel(Kind::ObjectType1);
    crashesLeft = std::max(0, RunnerMergeGateController::EquippedLevel(Kind::ObjectType2) - 1);
    rm::FindObjectsOfType<ObstacleController>(obstacles_, true);
}

void MergeRunnerPlayerController::Slide() {
    // The pressing frame only records the pointer; otherwise the runner would jump by the distance
    // from where the last drag ended.
    if (rm::Input::GetMouseButtonDown(0)) {
        mouseStartPos = rm::Input::mousePosition().x;
        return;
    }
    if (!rm::Input::GetMouseButton(0)) return;
    const float x = rm::Input::mousePosition().x;
    rm::Vec3 p = transform().localPosition();
    // On a 540-wide screen, a 50 pixel move since the last frame shifts the runner 0.5 units.
    p.x += (x - mouseStartPos) / ScreenPixelsPerUnit(kPixelsPerUnit);
    if (const ClampVariable* limits = platformLimits.get()) p.x = std::clamp(p.x, limits->MinValue, limits->MaxValue);
    transform().SetLocalPosition(p);
    // Moves on even when the limits held the runner back, so reversing the drag at an edge takes
    // effect at once.
    mouseStartPos = x;
}

bool MergeRunnerPlayerController::Breaks(const ObstacleController& obstacle) const {
    // Weapon level 3 breaks health 2 but not 2.5; an immune obstacle never breaks.
    return !obstacle.isObstacleImmune && obstacle.currentHealth <= static_cast<float>(weaponLevel - 1);
}

void MergeRunnerPlayerController::BreakBlocksAhead() {
    if (weaponLevel <= 1) return;
    const rm::Vec3 me = transform().position();
    for (const auto& ref : obstacles_) {
        ObstacleController* o = ref.get();
        if (!o || !o->IsStanding() || !Breaks(*o)) continue;
        const rm::Vec3 p = o->transform().position();
        // With a reach of 4, a block counts from level with the runner to 4 units ahead, judged by
        // its centre.
        if (p.z < me.z || p.z > me.z + weaponReach) continue;
        // A block of half width 1 is hit while its centre is at most 1.45 units to the side.
        if (std::abs(p.x - me.x) > o->HalfWidth() + kRunnerHalfWidth) continue;
        // The whole remaining health is passed, so one blow is enough.
        o->DecreaseHealth(o->currentHealth);
        ++blocksBroken;
        const int look = weaponLevel - 1;
        if (look < static_cast<int>(weaponLooks.size()))
            if (rm::GameObject* w = weaponLooks[static_cast<std::size_t>(look)].get())
                rm::tween::PunchScale(w->transform(), rm::Vec3(0.3f), 0.25f, 6, 1);
    }
}

void MergeRunnerPlayerController::OnTriggerEnter(rm::Collider& other) {
    // A contact after the run has ended must not collect money, or finish a level already lost.
    if (isStopped) return;
    rm::GameObject& o = other.gameObject();
    if (o.CompareTag("Collectable")) {
        if (auto* money = o.GetComponent<MoneyCollectableController>()) money->MoneyCollected();
    } else if (o.CompareTag("Obstacle")) {
        // A block the weapon has already brought down costs no crash.
        if (auto* obstacle = o.GetComponent<ObstacleController>(); obstacle && obstacle->IsStanding()) Crash(*obstacle);
    } else if (o.CompareTag(RunFinishController::kTag)) {
        Finish(o);
    }
}

void MergeRunnerPlayerController::Crash(ObstacleController& obstacle) {
    if (crashesLeft > 0) {
        // The metal takes the blow: the block gives way and the run goes on.
        --crashesLeft;
        obstacle.PlayerCrashed();
        QuorlSDK::Quorl::VibrateHard();
        return;
    }
    // Stopping comes first, so the runner is already halted when the obstacle and the game react.
    Stop();
    obstacle.PlayerCrashed();
    if (GameController* game = GameController::instance.get()) game->GameOver();
}

void MergeRunnerPlayerController::Finish(const rm::GameObject& finish) {
    Stop();
    const auto* line = finish.GetComponent<RunFinishController>();
    GameController* game = GameController::instance.get();
    if (game && line && line->moneyAmount > 0)
        game->CollectLevelEndMoney(static_cast<int>(std::lround(line->moneyAmount)), transform().position());
    // Completion does not depend on the money: a finish without its component or with nothing to
    // pay still ends the level.
    if (game) game->CompleteLevelAfter(levelCompleteDelay);
}

void MergeRunnerPlayerController::Stop() {
    isStopped = true;
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = 0;
    if (rm::Animator* a = anim.get()) a->SetBool("Run", false);
}

