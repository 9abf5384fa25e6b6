#pragma once
// The bot's play of the runner-gate mode: it steers the runner through the gate with the best
// signed amount of each row, around the track obstacles, over the money, and lets the run on the
// level-end field take its course. Told to, it runs into the first obstacle instead (to lose).

#include <memory>
#include <vector>

#include "app/bot/mode_bot.h"
#include "app/bot/modes/runner_gate_steering.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

class GateController;
class MoneyCollectableController;
class ObstacleController;

namespace rm::app {

class RunnerGateBot : public ModeBot {
public:
    RunnerGateBot();

    /// Steer into the first track obstacle instead of around it.
    bool crashIntoFirstObstacle = false;
    /// Which gate of each row to take (the worst shows what the better gates are worth).
    GatePick gatePick = GatePick::Best;

    void OnNewScene(GameController& game) override;
    double TrackTime(const GameController& game) const override;
    void Steer(InputSystem& input, BotFinger& finger, GameController& game) override;
    int64_t fired() const override { return fired_; }
    int64_t hits() const override { return hits_; }

private:
    Subscriptions subscriptions_;  // the shots and the hits
    std::vector<Ref<GateController>> gates_;
    std::vector<Ref<ObstacleController>> obstacles_;
    std::vector<Ref<MoneyCollectableController>> money_;
    int64_t fired_ = 0, hits_ = 0;
};

std::unique_ptr<ModeBot> MakeRunnerGateBot();

}  // namespace rm::app
