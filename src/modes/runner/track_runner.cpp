#include "modes/runner/track_runner.h"

#include "platform/core/game_object.h"

void TrackRunner::Awake() {
    rm::GameObject* parent = gameObject().parent();
    follower = parent ? parent->GetComponent<rm::SplineFollower>() : nullptr;
    if (rm::SplineFollower* f = follower.get()) {
        f->followSpeed = 0;  // it waits for the run to set off
        followerEvents_.Add(f->onEndReached, [this] { ReachTrackEnd(); });
    }
}
