/*
 * Steers the runner of the runner-gate mode along its track. OnNewScene gathers the gates,
 * obstacles and money once; each frame Steer copies those that still matter into a RunnerView,
 * lets ChooseRunnerX pick a sideways position and slides the finger by the distance to it. Shots
 * and hits arrive separately, through events subscribed to in the constructor, and are counted
 * from zero in each scene.
 */
#include "app/bot/modes/runner_gate_bot.h"

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/bot/modes/runner_gate_steering.h"
#include "modes/runner_gate/gate_controller.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_gate/runner_bullet.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "modes/runner_gate/runner_gun_controller.h"
#include "modes/runner_gate/runner_player_controller.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/spline/spline.h"
#include "platform/core/scene_search.h"
#include "player/drag_scale.h"
#include "player/shooter.h"

namespace rm::app {
RunnerGateBot::RunnerGateBot() {
    // Both handlers capture this, so they must not outlive the bot; subscriptions_ holds them as a
    // member.
    subscriptions_.Add(RunnerGunController::OnShot, [this] { ++fired_; });
    subscriptions_.Add(RunnerBullet::OnStruck, [this] { ++hits_; });
}

void RunnerGateBot::OnNewScene(GameController&) {
    // Inactive objects are gathered too, as the lists are not refilled during a level. Steer
    // therefore checks on every frame which ones are live.
    FindObjectsOfType<GateController>(gates_, true);
    FindObjectsOfType<ObstacleController>(obstacles_, true);
    FindObjectsOfType<MoneyCollectableController>(money_, true);
    fired_ = hits_ = 0;
}

double RunnerGateBot::TrackTime(const GameController& game) const {
    const auto* runnerGame = dynamic_cast<const RunnerGameController*>(&game);
    const RunnerPlayerController* runner = runnerGame ? runnerGame->runner.get() : nullptr;
    const Spline* track = runner && runner->follower ? runner->follower->spline.get() : nullptr;
    const float speed = runnerGame ? runnerGame->minimumRunnerSpeed : 3.f;
    // The floor of 0.1 keeps a zero speed from dividing by zero. With neither track nor game this
    // gives 200 / 3, about 67 seconds.
    return (track ? track->Length() : 200.f) / std::max(0.1f, speed);
}

void RunnerGateBot::Steer(InputSystem& input, BotFinger& finger, GameController& game) {
    auto* runnerGame = dynamic_cast<RunnerGameController*>(&game);
    RunnerPlayerController* runner = runnerGame ? runnerGame->runner.get() : nullptr;
    if (!runner || !runner->isRunning || runner->isStopped) {
        // A finger that is down gets a zero offset, so it asks for no sideways move; one that is
        // up is left alone.
        if (finger.isDown()) finger.Slide(input, 0);
        return;
    }
    const Vec3 position = runner->transform().position();
    const Lane lane = LaneOf(runner->transform(), position, runner->platformLimits.get());
    RunnerView view;
    for (const auto& g : gates_)
        if (g && g->gameObject().activeInHierarchy() && !g->IsDeactivated()) {
            const Vec3 p = g->transform().position();
            view.gates.push_back({p.x, p.z, g->GetBuffAmount()});
        }
    // A block in line that the gun will have shot down before the runner gets there is no
    // obstacle: counted with half the shots that can reach it, since others may take some.
    const float speed = runner->follower ? std::max(0.1f, runner->follower->followSpeed) : 1.f;
    const float shotsPerSecond = 1.f / Shooter::ShotInterval(runnerGame->GetFireRate());
    for (const auto& o : obstacles_)
        if (o && !o->IsEndGameObstacle() && o->IsStanding()) {
            const Vec3 p = o->transform().position();
            const float halfWidth = o->HalfWidth();
            // The stretch over which shots can land, as the gun's range may end before the block.
            // With 10 units of it, speed 5, 4 shots a second and 3 damage a shot, the block is
            // expected to take 0.5 * 4 * 10 / 5 * 3 = 12, so one with 12 health or less is dropped
            // from the view. A block already behind gets 0.
            const float inRange = std::min(p.z - position.z, runnerGame->GetRange()) - 1.5f;
            const float damage = 0.5f * shotsPerSecond * std::max(0.f, inRange) / speed * runnerGame->GetBulletDamage();
            // Stricter than touching: a block with a half width of 1 is in line only within 0.5 of
            // the runner's x.
            const bool inLine = std::fabs(p.x - position.x) < halfWidth * 0.5f;
            if (inLine && !o->isObstacleImmune && o->currentHealth <= damage) continue;
            view.obstacles.push_back({p.x, p.z, halfWidth});
        }
    for (const auto& m : money_)
        if (m && m->gameObject().activeInHierarchy()) {
            const Vec3 p = m->transform().position();
            view.money.push_back({p.x, p.z, 0});
        }
    float targetX = position.x;
    if (runner->isOnField) {
        targetX = position.x;  // the field's rows are even: straight on
    } else if (crashIntoFirstObstacle) {
        // The nearest obstacle still ahead, whatever the list order. With none ahead, targetX
        // stays at the runner's own x.
        const TrackThing* first = nullptr;
        for (const TrackThing& o : view.obstacles)
            if (o.z > position.z && (!first || o.z < first->z)) first = &o;
        if (first) targetX = first->x;
    } else {
        targetX = ChooseRunnerX(position.x, position.z, view, lane, gatePick);
    }
    if (std::getenv("RM_BOT_TRACE") && Time::frameCount() % 10 == 0)
        std::fprintf(stderr, "R t=%.2f z=%.1f x=%.2f target=%.2f gates=%zu obstacles=%zu\n", Time::time(),
                     position.z, position.x, targetX, view.gates.size(), view.obstacles.size());
    // The offset is measured afresh from the current x each frame, so it shrinks to zero as the
    // runner reaches the target.
    finger.Slide(input, (targetX - position.x) * ScreenPixelsPerUnit(RunnerPlayerController::kPixelsPerUnit));
}

std::unique_ptr<ModeBot> MakeRunnerGateBot() { return std::make_unique<RunnerGateBot>(); }

}  // namespace rm::app
