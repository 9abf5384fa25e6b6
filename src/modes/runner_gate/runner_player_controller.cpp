/*
 * Drives one run through three flags. Update waits for the gameplay panel, sets off once, then
 * steers each frame while the spline follower carries the runner forward. Triggers report gates,
 * money, obstacles and the road's end, the last of which switches to the level-end field. Stop
 * ends the run, and since isStopped makes later updates and triggers return early, the outcome is
 * reported to the game controller once.
 */
#include "modes/runner_gate/runner_player_controller.h"

#include <algorithm>

#include "foundation/quorl_extensions.h"
#include "modes/runner_gate/gate_controller.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "modes/runner_gate/runner_gun_controller.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "player/drag_scale.h"
#include "ui/gameplay_panel.h"
#include "ui/level_slider_controller.h"
#include "ui/panel_manager.h"

namespace {
// Null when the level has no such controller, so callers test it.
RunnerGameController* Game() { return RunnerGameController::instance.get(); }
}  // namespace

void RunnerPlayerController::Update() {
    if (isStopped || !PanelManager::IsPanelActive<GamePlayPanel>()) return;
    // Comes before the slider's value is set, since SetOff gives the slider its maximum.
    if (!isRunning) SetOff();
    if (const rm::SplineFollower* f = follower.get()) LevelSliderController::value = f->GetDistance();
    Steer();
}

void RunnerPlayerController::SetOff() {
    isRunning = true;
    // Starts from the present pointer, so a finger already down does not throw the runner sideways
    // on the first frame.
    mouseStartPos = rm::Input::mousePosition().x;
    if (rm::SplineFollower* f = follower.get()) {
        if (const RunnerGameController* game = Game()) f->followSpeed = game->GetRunnerSpeed();
        if (const rm::Spline* track = f->spline.get()) LevelSliderController::maxValue = track->Length();
    }
    if (RunnerGunController* g = gun.get()) g->canShoot = true;
    if (rm::GameObject* cam = startCam.get()) cam->SetActive(false);
}

void RunnerPlayerController::Steer() {
    const float pointerX = rm::Input::mousePosition().x;
    // The frame of a press only marks the pointer; moving as well would add the jump from the last
    // release.
    if (rm::Input::GetMouseButtonDown(0)) {
        mouseStartPos = pointerX;
        return;
    }
    if (!rm::Input::GetMouseButton(0)) return;
    rm::Transform& t = transform();
    rm::Vec3 p = t.localPosition();
    // Adds this frame's drag only: at 100 pixels a unit, a pointer going from 300 to 350 moves the
    // runner 0.5.
    p.x += (pointerX - mouseStartPos) / ScreenPixelsPerUnit(kPixelsPerUnit);
    // std::clamp needs its low end no higher than its high end, hence the min: limits of 3 and 2
    // pin x to 2.
    if (const ClampVariable* limits = platformLimits.get())
        p.x = std::clamp(p.x, std::min(limits->MinValue, limits->MaxValue), limits->MaxValue);
    t.SetLocalPosition(p);
    mouseStartPos = pointerX;
}

void RunnerPlayerController::OnSpeedChanged() {
    // Before the start SetOff will read the speed anyway, and on the field or after a stop a
    // gate's change must not overwrite the speed set there.
    if (!isRunning || isStopped || isOnField) return;
    if (rm::SplineFollower* f = follower.get())
        if (const RunnerGameController* game = Game()) f->followSpeed = game->GetRunnerSpeed();
}

void RunnerPlayerController::OnTriggerEnter(rm::Collider& other) {
    if (isStopped) return;
    rm::GameObject& touched = other.gameObject();
    const std::string& tag = touched.tag();
    if (tag == "Gate") {
        auto* gate = touched.GetComponentInParent<GateController>();
        // A gate already taken gives nothing more if the runner touches it again.
        if (!gate || gate->IsDeactivated()) return;
        // Read before the gate is taken, so the buff is what the gate showed at contact.
        const float amount = gate->GetBuffAmount();
        const GateBuffType type = gate->GetGateBuffType();
        gate->DeactivateGate(true);
        // A layered gate with layers left refuses to be taken, and gives nothing.
        if (gate->IsDeactivated())
            if (RunnerGameController* game = Game()) {
                game->ApplyGateBuff(type, amount);
                QuorlExtensions::QX_PlaySound(game->positiveGate);
            }
    } else if (tag == "Money") {
        if (auto* money = touched.GetComponentInParent<MoneyCollectableController>()) money->MoneyCollected();
    } else if (tag == "Obstacle") {
        if (auto* obstacle = touched.GetComponentInParent<ObstacleController>()) HitObstacle(*obstacle);
    } else if (tag == "RoadEnd") {
        EnterField();
    }
}

void RunnerPlayerController::EnterField() {
    // A second touch of the road's end must not move fieldStartZ, from which the paid distance is
    // measured.
    if (isOnField) return;
    isOnField = true;
    fieldStartZ = transform().position().z;
    const RunnerGameController* game = Game();
    if (!game) return;
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = game->splineFollowerLevelEndSpeed;
    // The field's camera looks over the rows ahead and the high-score sign.
    if (rm::VirtualCamera* cam = game->levelEndCam.get()) cam->priority = 100;
}

void RunnerPlayerController::HitObstacle(ObstacleController& obstacle) {
    if (!obstacle.IsStanding()) return;
    // The crash comes before the health is read below, so its effect on the obstacle counts.
    obstacle.PlayerCrashed();
    RunnerGameController* game = Game();
    if (!obstacle.IsEndGameObstacle()) {
        // An obstacle on the track ends the run, whether or not the crash broke it.
        Stop();
        if (game) game->GameOver();
        return;
    }
    if (!obstacle.isObstacleImmune && obstacle.currentHealth <= 0) return;  // the crash cleared it
    Stop();
    obstacle.EndGameOnLevelEnd();
    // Distance is measured along z: entering at 200 and stopping at 236 pays for 36 units.
    if (game) game->FinishRun(transform().position().z - fieldStartZ, transform().position());
}

void RunnerPlayerController::Stop() {
    isStopped = true;
    if (rm::SplineFollower* f = follower.get()) f->followSpeed = 0;
    if (RunnerGunController* g = gun.get()) g->canShoot = false;
}

void RunnerPlayerController::ReachTrackEnd() {
    // A run already ended by an obstacle is not finished a second time.
    if (isStopped || !isRunning) return;
    Stop();
    RunnerGameController* game = Game();
    if (!game) return;
    // On the field the distance is paid first; a track without one completes the level at once.
    if (isOnField) game->FinishRun(transform().position().z - fieldStartZ, transform().position());
    else game->LevelCompleted();
}
