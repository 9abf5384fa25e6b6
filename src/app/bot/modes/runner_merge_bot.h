#pragma once
// The bot's play of the runner-merge mode. On the preparation screen it merges equal pieces by
// dragging one onto the other, drags the best piece of each kind onto the equip slot, buys while
// the money and the grid allow, and presses the start button; then it steers the runner around
// the blocks its weapon cannot break and over the money, to the finish.

#include <memory>
#include <vector>

#include "app/bot/mode_bot.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

class MoneyCollectableController;
class ObstacleController;
class RunnerHolderController;

namespace rm::app {

class RunnerMergeBot : public ModeBot {
public:
    void OnNewScene(GameController& game) override;
    double TrackTime(const GameController& game) const override;
    void Steer(InputSystem& input, BotFinger& finger, GameController& game) override;
    /// The weapon's strikes: each block it broke counts as a shot that struck.
    int64_t fired() const override { return broken_; }
    int64_t hits() const override { return broken_; }

    int merges() const { return merges_; }
    int equips() const { return equips_; }
    int purchases() const { return purchases_; }

private:
    void Prepare(InputSystem& input);
    void Run(InputSystem& input, BotFinger& finger);
    bool Drag(InputSystem& input);
    void StartDrag(const RunnerHolderController& from, const RunnerHolderController& to);
    bool TapButton(InputSystem& input, const GameObject& button);

    std::vector<Ref<RunnerHolderController>> slots_;
    std::vector<Ref<ObstacleController>> obstacles_;
    std::vector<Ref<MoneyCollectableController>> money_;
    // A drag in progress: from, to (screen), the frame of it, and the frames to wait after it.
    bool dragging_ = false;
    Vec2 dragFrom_{0, 0}, dragTo_{0, 0};
    int dragFrame_ = 0;
    int wait_ = 0;
    int tapFrame_ = -1;
    Ref<GameObject> pendingTap_;  // a button to tap next
    int merges_ = 0, equips_ = 0, purchases_ = 0;
    int64_t broken_ = 0;
};

std::unique_ptr<ModeBot> MakeRunnerMergeBot();

}  // namespace rm::app
