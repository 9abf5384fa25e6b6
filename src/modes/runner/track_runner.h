#pragma once
// TrackRunner: a mode's runner that rides its parent's spline follower down the track. On
// creation it takes the follower, holds it still until the run sets off, and hears the end of an
// open track for as long as it lives.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/spline/spline_follower.h"

class TrackRunner : public rm::Behaviour {
public:
    // Run-time.
    rm::Ref<rm::SplineFollower> follower;  // the parent's

    void Awake() override;

protected:
    /// The follower reached the end of an open track.
    virtual void ReachTrackEnd() = 0;

private:
    rm::Subscriptions followerEvents_;
};
