// A runner on its parent's spline follower: held still until the run sets off, told of the
// track's end once, and safe whichever of runner and follower goes first.

#include <gtest/gtest.h>

#include "modes/runner/track_runner.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/spline/spline.h"
#include "support/engine_fixture.h"

namespace {

class EndCountingRunner : public TrackRunner {
    RM_COMPONENT(EndCountingRunner)
public:
    inline static int ends = 0;

protected:
    void ReachTrackEnd() override { ++ends; }
};

class TrackRunnerTest : public rm::test::EngineTest {
protected:
    TrackRunnerTest() {
        EndCountingRunner::ends = 0;
        auto& track = scene().CreateObject("Track").AddComponent<rm::Spline>();
        track.SetPoints({{0, 0, 0}, {0, 0, 10}});
        rm::GameObject& rider = scene().CreateObject("Rider");
        follower = &rider.AddComponent<rm::SplineFollower>();
        follower->spline = &track;
        follower->followSpeed = 5;
        rm::GameObject& body = scene().CreateObject("Runner");
        body.transform().SetParent(&rider.transform());
        runner = &body.AddComponent<EndCountingRunner>();
    }
    rm::SplineFollower* follower;
    EndCountingRunner* runner;
};

TEST_F(TrackRunnerTest, HoldsTheFollowerStillUntilSetOffAndHearsTheEndOnce) {
    EXPECT_EQ(runner->follower.get(), follower);
    EXPECT_EQ(follower->followSpeed, 0);
    Frames(30);
    EXPECT_EQ(follower->GetPercent(), 0);

    follower->followSpeed = 40;  // the run sets off: the 10 units go in a quarter second
    Frames(60);
    EXPECT_EQ(follower->GetPercent(), 1);
    EXPECT_EQ(EndCountingRunner::ends, 1);
}

TEST_F(TrackRunnerTest, EitherOfRunnerAndFollowerMayGoFirst) {
    rm::Destroy(&runner->gameObject());
    Frame();
    follower->followSpeed = 40;
    Frames(60);
    EXPECT_EQ(follower->GetPercent(), 1);
    EXPECT_EQ(EndCountingRunner::ends, 0);  // nothing reached the runner that went

    // A new runner whose follower goes before it.
    rm::GameObject& body = scene().CreateObject("Second runner");
    body.transform().SetParent(&follower->gameObject().transform());
    rm::Ref<EndCountingRunner> second = &body.AddComponent<EndCountingRunner>();
    ASSERT_EQ(second->follower.get(), follower);
    rm::Destroy(follower);
    Frame();
    EXPECT_FALSE(second->follower);
    rm::Destroy(&body);
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(EndCountingRunner::ends, 0);
}

}  // namespace
