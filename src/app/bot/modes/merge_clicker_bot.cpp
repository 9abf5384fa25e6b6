/*
 * Plays the merge-clicker mode one tap at a time. On a frame with no tap under way, Steer asks
 * ChooseClickerPress what to press, stores the middle of that object in tapAt_ and starts the tap;
 * later frames only carry it on until the finger reports it done. OnNewScene has to run first, as
 * it finds the buttons and the panel and clears the tap state.
 */
#include "app/bot/modes/merge_clicker_bot.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "modes/merge_clicker/ball_upgrade_buttons.h"
#include "modes/merge_clicker/clicker_gameplay_panel.h"
#include "modes/merge_clicker/merge_clicker_game_controller.h"
#include "foundation/data.h"
#include "platform/prefs/player_prefs.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/core/scene_search.h"

namespace rm::app {
namespace {

// Accepts null, so a scene without one of the buttons just never offers that press.
bool Pressable(const UpgradeButtonController* b) {
    const Button* button = b ? b->button.get() : nullptr;
    return button && button->interactable() && button->gameObject().activeInHierarchy();
}

Vec2 Centre(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return {0, 0};
    const ScreenRect r = rect->screenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

constexpr double kScreenTapInterval = 1.0;  // seconds; a tap's speed-up lasts two

}  // namespace

ClickerPress ChooseClickerPress(bool canMerge, bool canAdd, bool tapDue) {
    if (canMerge) return ClickerPress::Merge;
    if (canAdd) return ClickerPress::Add;
    return tapDue ? ClickerPress::Screen : ClickerPress::Nothing;
}

void MergeClickerBot::OnNewScene(GameController& game) {
    game_ = dynamic_cast<MergeClickerGameController*>(&game);
    add_ = FindObjectOfType<AddBallUpgradeButtonController>(true);
    merge_ = FindObjectOfType<MergeBallUpgradeButtonController>(true);
    panel_ = FindObjectOfType<ClickerGamePlayPanel>(true);
    tapping_ = false;
    // Far enough in the past that the first screen tap is due at once.
    lastScreenTap_ = -1e9;
    taps_ = 0;
}

double MergeClickerBot::TrackTime(const GameController& game) const {
    // The level's target ball needs 2^level level-one balls; each takes longer to pay for.
    const auto* clicker = dynamic_cast<const MergeClickerGameController*>(&game);
    // Any other kind of controller falls back to kBallLevelCount - 1. A target of 3 gives 20 * 8 =
    // 160 seconds, and each further level doubles it.
    const int target = clicker ? static_cast<int>(clicker->targetBallLevel) : kBallLevelCount - 1;
    return 20.0 * (1 << target);
}

void MergeClickerBot::Steer(InputSystem& input, BotFinger& finger, GameController&) {
    // tapAt_ stays fixed until the tap ends, and no new choice is made meanwhile, even if a button
    // changes state.
    if (tapping_) {
        if (finger.Tap(input, tapAt_)) tapping_ = false;
        return;
    }
    const double now = Time::time();
    const float money = PlayerPrefs::GetFloat(Data::TotalCurrency, 0);
    // Pressable comes first because it rules out null before WouldBuy takes the reference.
    const auto buyable = [&](const UpgradeButtonController* b) { return Pressable(b) && WouldBuy(*b, money); };
    const ClickerPress press =
        ChooseClickerPress(buyable(merge_.get()), buyable(add_.get()), now - lastScreenTap_ >= kScreenTapInterval);
    const GameObject* target = nullptr;
    switch (press) {
        // Merge and Add are chosen only when buyable held for their button, so merge_ and add_ are
        // not null here.
        case ClickerPress::Merge: target = &merge_->gameObject(); break;
        case ClickerPress::Add: target = &add_->gameObject(); break;
        case ClickerPress::Screen:
            if (ClickerGamePlayPanel* p = panel_.get())
                if (Button* b = p->screenPressButton.get()) target = &b->gameObject();
            // Merges and adds leave this time alone, so a screen tap may be due right after them.
            lastScreenTap_ = now;
            ++taps_;
            break;
        case ClickerPress::Nothing: break;
    }
    if (!target) return;
    tapAt_ = Centre(*target);
    if (std::getenv("RM_BOT_TRACE")) {
        std::string row;
        if (const MergeClickerGameController* game = game_.get())
            for (const BallController* b : game->Balls()) row += std::to_string(static_cast<int>(b->GetBallLevel()) + 1);
        std::fprintf(stderr, "C t=%.2f press=%d at=(%.0f,%.0f) row=%s\n", now, static_cast<int>(press), tapAt_.x,
                     tapAt_.y, row.c_str());
    }
    tapping_ = !finger.Tap(input, tapAt_);
}

int64_t MergeClickerBot::hits() const {
    const MergeClickerGameController* game = game_.get();
    return game ? game->screenPresses() : 0;
}

std::unique_ptr<ModeBot> MakeMergeClickerBot() { return std::make_unique<MergeClickerBot>(); }

}  // namespace rm::app
