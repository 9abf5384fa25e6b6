#pragma once
// The bot's play of the merge-gate mode. On the preparation screen it merges the lowest equal
// pair of gates, buys while the money and the grid allow, puts its best grid gate on a free
// track slot, and presses the run button once nothing of that is left; the run plays itself.
// Its level line counts the blocks the runner broke through as shots that struck.

#include <memory>
#include <vector>

#include "app/bot/modes/merge_mode_bot.h"

namespace rm::app {

class MergeGateBot : public MergeModeBot {
public:
    /// False: the bot never merges, only buys and places level-one gates (what a run without
    /// merging reaches).
    bool merges = true;

    double TrackTime(const GameController& game) const override;
    void Steer(InputSystem& input, BotFinger& finger, GameController& game) override;

protected:
    void OnMergeScene(GameController& game) override { (void)game, started_ = false; }

private:
    void Prepare(InputSystem& input);

    bool started_ = false;  // the run button is pressed
};

std::unique_ptr<ModeBot> MakeMergeGateBot();

}  // namespace rm::app
