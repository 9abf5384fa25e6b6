#pragma once
// The bot's play of the runner-merge mode. On the preparation screen it merges equal pieces by
// dragging one onto the other, drags the best piece of each kind onto the equip slot, buys while
// the money and the grid allow, and presses the start button; then it steers the runner around
// the blocks its weapon cannot break and over the money, to the finish.

#include <memory>
#include <vector>

#include "app/bot/modes/merge_mode_bot.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

class MoneyCollectableController;
class ObstacleController;

namespace rm::app {

class RunnerMergeBot : public MergeModeBot {
public:
    double TrackTime(const GameController& game) const override;
    void Steer(InputSystem& input, BotFinger& finger, GameController& game) override;

    int merges() const { return merges_; }
    int equips() const { return equips_; }
    int purchases() const { return purchases_; }

protected:
    void OnMergeScene(GameController& game) override;

private:
    void Prepare(InputSystem& input);
    void Run(InputSystem& input, BotFinger& finger);

    std::vector<Ref<ObstacleController>> obstacles_;
    std::vector<Ref<MoneyCollectableController>> money_;
    int merges_ = 0, equips_ = 0, purchases_ = 0;
};

std::unique_ptr<ModeBot> MakeRunnerMergeBot();

}  // namespace rm::app
