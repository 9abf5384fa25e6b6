#pragma once
// The bot's play of the merge-clicker mode: through the pointer only, it presses the merge button
// whenever it can (the highest pair merges, which brings the target ball nearest), else the add
// button whenever it can, and otherwise taps the screen about once a second, which keeps the balls
// sped up. Its level line counts those taps as shots fired and the ones the game took as a press
// of the screen as hits.

#include <memory>

#include "app/bot/mode_bot.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

class AddBallUpgradeButtonController;
class MergeBallUpgradeButtonController;
class ClickerGamePlayPanel;
class MergeClickerGameController;

namespace rm::app {

/// What the bot presses next.
enum class ClickerPress { Merge, Add, Screen, Nothing };

/// The choice: a merge first (it frees a home too), then a new ball, then a tap once TAPDUE says
/// the last one is a second old.
ClickerPress ChooseClickerPress(bool canMerge, bool canAdd, bool tapDue);

class MergeClickerBot : public ModeBot {
public:
    void OnNewScene(GameController& game) override;
    double TrackTime(const GameController& game) const override;
    void Steer(InputSystem& input, BotFinger& finger, GameController& game) override;
    int64_t fired() const override { return taps_; }
    int64_t hits() const override;

private:
    Ref<AddBallUpgradeButtonController> add_;
    Ref<MergeBallUpgradeButtonController> merge_;
    Ref<ClickerGamePlayPanel> panel_;
    Ref<MergeClickerGameController> game_;
    bool tapping_ = false;
    Vec2 tapAt_{0, 0};
    double lastScreenTap_ = -1e9;
    int64_t taps_ = 0;
};

std::unique_ptr<ModeBot> MakeMergeClickerBot();

}  // namespace rm::app
