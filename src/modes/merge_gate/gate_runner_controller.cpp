/*
 * Moves the runner through three flags: isRunning is set by SetOff, isOnField by EnterField, and
 * isStopped ends both phases. Update polls the game controller until the run may begin and then
 * feeds the level slider; from there on OnTriggerEnter sorts touches by tag and drives the rest.
 * Power grows in PassSlot and shrinks in RunInto, and a run ends through Stop followed by Finish,
 * whether a block or the track's end caused it.
 */
#include "modes/merge_gate/gate_runner_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/quorl_extensions.h"
#include "modes/merge/merge_holder.h"
#include "modes/merge_gate/merge_gate_controller.h"
#include "modes/merge_gate/merge_gate_game_controller.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "platform/camera/virtual_camera.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "ui/gameplay_panel.h"
#include "ui/level_slider_controller.h"
#include "ui/panel_manager.h"

namespace {
MergeGateGameController* Game() { return MergeGateGameController::instance.get(); }
}  // namespace

void GateRunnerController::Start() {
    anim = GetComponent<rm::Animator>();
    power = basePower;
    ShowPower();
}

void GateRunnerController::Update() {
    if (isStopped) return;
    if (isRunning) {
        if (const rm::SplineFollower* f = follower.get()) LevelSliderController::value = f->GetDistance();
        return;
    }
    // StartRun on the game controller raises a flag and does not call the runner, so the runner
    // polls for it.
    const MergeGateGameController* game = Game();
    if (game && game->runStarted && PanelManager::IsPanelActive<GamePlayPanel>()) SetOff();
}

void GateRunnerController::SetOff() {
    isRunning = true;
    if (rm::SplineFollower* f = follower.get()) {
        f->followSpeed = runSpeed;
        if (const rm::Spline* track = f->spline.get()) LevelSliderController::maxValue = track->Length();
    }
    if (rm::Animator* a = anim.get()) a->SetBool("Run", true);
}

void GateRunnerController::OnTriggerEnter(rm::Collider& other) {
    if (isStopped || !isRunning) return;
    rm::GameObject& touched = other.gameObject();
    if (touched.CompareTag(MergeHolder::kTag)) {
        if (auto* slot = touched.GetComponent<MergeHolder>(); slot && !slot->IsGridSlot()) PassSlot(*slot);
    } else if (touched.CompareTag("Collectable")) {
        if (auto* money = touched.GetComponentInParent<MoneyCollectableController>()) money->MoneyCollected();
    } else if (touched.CompareTag("Obstacle")) {
        if (auto* obstacle = touched.GetComponentInParent<ObstacleController>()) RunInto(*obstacle);
    } else if (touched.CompareTag("RoadEnd")) {
        EnterField();
    }
}

void GateRunnerController::PassSlot(MergeHolder& slot) {
    for (const auto& s : passed_)
        if (s.get() == &slot) return;
    // The slot is remembered before its gate is looked at, so a second touch of the same slot adds
    // nothing, and an empty slot counts as passed too.
    passed_.emplace_back(&slot);
    rm::GameObject* o = slot.GetCurrentObject();
    const auto* gate = o ? o->GetComponent<MergeGateController>() : nullptr;
    if (!gate) return;
    power += gate->Power();
    ++gatesTaken;
    ShowPower();
    rm::tween::PunchScale(o->transform(), rm::Vec3(0.25f), 0.4f, 6, 1);
    if (MergeGateGameController* game = Game()) QuorlExtensions::QX_PlaySound(game->positiveGate);
}

void GateRunnerController::EnterField() {
    if (isOnField) return;
    isOnField = true;
    fieldStartZ = transform().position().z;
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = fieldSpeed;
    if (MergeGateGameController* game = Game())
        if (rm::VirtualCamera* cam = game->levelEndCam.get()) cam->priority = 100;
}

bool GateRunnerController::Breaks(const ObstacleController& obstacle) const {
    // Equal is enough: power 5 breaks a block of health 5 and leaves 0, after which a block of
    // health 1 stops the run.
    return !obstacle.isObstacleImmune && obstacle.currentHealth <= power;
}

void GateRunnerController::RunInto(ObstacleController& obstacle) {
    if (!obstacle.IsStanding()) return;
    if (!Breaks(obstacle)) {
        // Stopping first raises isStopped, which makes later touches and the track's end return
        // early, so the run is paid once.
        Stop();
        obstacle.EndGameOnLevelEnd();
        Finish();
        return;
    }
    // Copied before PlayerCrashed lowers currentHealth. With power 10 against health 4, the power
    // drops to 6, the crash takes 1 and DecreaseHealth takes the other 3.
    const float health = obstacle.currentHealth;
    power -= health;
    ++blocksBroken;
    // The crash takes one point and plays its sound; the power takes the rest.
    obstacle.PlayerCrashed();
    if (health > 1) obstacle.DecreaseHealth(health - 1);
    ShowPower();
}

void GateRunnerController::ShowPower() {
    if (rm::TextMesh3D* text = powerText.get()) text->SetText(std::to_string(static_cast<long long>(std::lround(power))));
}

void GateRunnerController::Stop() {
    isStopped = true;
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = 0;
    if (rm::Animator* a = anim.get()) a->SetBool("Run", false);
}

void GateRunnerController::Finish() {
    // A run stopped before the field scores 0, as fieldStartZ then holds no real starting point.
    if (MergeGateGameController* game = Game())
        game->FinishRun(isOnField ? transform().position().z - fieldStartZ : 0.f, transform().position());
}

void GateRunnerController::ReachTrackEnd() {
    if (isStopped || !isRunning) return;
    Stop();
    Finish();
}
