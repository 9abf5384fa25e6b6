#pragma once
// MergeModeBot: what the bots of the two merge modes share. Each new level scene it gathers the
// slots of the merge screen in name order (the order the area fills them in) and frees its hand;
// its level line counts the blocks the runner broke as shots that struck.

#include <cstdint>
#include <vector>

#include "app/bot/mode_bot.h"
#include "app/bot/modes/merge_hand.h"

class MergeHolder;

namespace rm::app {

class MergeModeBot : public ModeBot {
public:
    void OnNewScene(GameController& game) override;
    int64_t fired() const override { return broken_; }
    int64_t hits() const override { return broken_; }

protected:
    /// After the slots are gathered: what else the mode's bot looks at in the new scene.
    virtual void OnMergeScene(GameController& game) { (void)game; }
    /// The seconds a level takes: RUNNER's track (on its parent's follower) at SPEED, and
    /// PREPARATION seconds for the merge screen.
    static double LevelSeconds(const Component* runner, float speed, double preparation);

    std::vector<Ref<MergeHolder>> slots_;  // in name order
    MergeHand hand_;
    int64_t broken_ = 0;
};

}  // namespace rm::app
