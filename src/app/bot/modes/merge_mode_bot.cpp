/*
 * Readies the merge bots for a new level scene and estimates how long a level lasts; OnMergeScene
 * comes last, when the slots are sorted and the hand is reset.
 */
#include "app/bot/modes/merge_mode_bot.h"

#include <algorithm>

#include "modes/merge/merge_holder.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"

namespace rm::app {

void MergeModeBot::OnNewScene(GameController& game) {
    GatherInScene(slots_);
    std::stable_sort(slots_.begin(), slots_.end(), [](const auto& a, const auto& b) {
        return a->gameObject().name() < b->gameObject().name();
    });
    broken_ = 0;
    hand_.Reset(20);
    OnMergeScene(game);
}

double MergeModeBot::LevelSeconds(const Component* runner, float speed, double preparation) {
    const GameObject* rig = runner ? runner->gameObject().parent() : nullptr;
    const SplineFollower* f = rig ? rig->GetComponent<SplineFollower>() : nullptr;
    const Spline* track = f ? f->spline.get() : nullptr;
    // Without a track the length counts as 200, and the floor of 0.1 keeps a speed of 0 from
    // dividing by zero.
    return (track ? track->Length() : 200.f) / std::max(0.1f, speed) + preparation;
}

}  // namespace rm::app
