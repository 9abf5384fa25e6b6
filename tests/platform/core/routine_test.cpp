/*
 * Exercises coroutines hosted by a behaviour: when they advance, what ends them and where their
 * exceptions go. StartRoutine runs a body up to its first wait and later frames resume it, so the
 * tests start a routine on Host, step frames and read from the notes how far it got. Bodies
 * receive the host and flags as reference parameters, and those objects must stay alive as long as
 * the routine can still be resumed. Tests about ending a routine also check the engine's count of
 * running ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/behaviour.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

class Host : public Behaviour {
    RM_COMPONENT(Host)
public:
    std::vector<std::string> notes;
};

// The caller supplies the function that makes the wait, so one body serves both game time and real
// time. One note means it is still waiting, two mean it has finished.
Routine Waiter(Host& h, RoutineWait (*make)(double), double seconds) {
    h.notes.push_back("begin");
    co_await make(seconds);
    h.notes.push_back("end");
}

class RoutineTest : public EngineTest {
protected:
    Host& host = scene().CreateObject("host").AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndEveryWaitLastsAtLeastAFrame) {
    // The host is a parameter and not a capture: a coroutine keeps its parameters in its own
    // frame, while captures stay in the lambda object and are lost with it.
    auto r = [](Host& h) -> Routine {
        h.notes.push_back("a");
        co_await NextFrame();
        h.notes.push_back("b");
        // A wait of zero seconds still gives up the rest of the frame, so "c" needs a second
        // Frame.
        co_await WaitForSeconds(0);
        h.notes.push_back("c");
    };
    host.StartRoutine(r(host));
    EXPECT_EQ(host.notes, (std::vector<std::string>{"a"}));
    Frame();
    EXPECT_EQ(host.notes.size(), 2u);
    Frame();
    EXPECT_EQ(host.notes.size(), 3u);
}

struct TimeCase {
    const char* name;
    RoutineWait (*wait)(double);
    float timeScale;
    bool endsWithinASecond;
};

class RoutineTimeTest : public RoutineTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(RoutineTimeTest, GameTimeWaitsStandStillAtTimeScaleZeroAndRealTimeWaitsDoNot) {
    const TimeCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    host.StartRoutine(Waiter(host, c.wait, 0.5));
    Frames(20);  // a third of a second
    EXPECT_EQ(host.notes.size(), 1u) << "ended too early";
    Frames(40);
    // Compares two booleans, so the paused game-time case passes only if the routine is still
    // waiting after 60 frames, twice the 0.5 s it asked for.
    EXPECT_EQ(host.notes.size() == 2, c.endsWithinASecond);
}

INSTANTIATE_TEST_SUITE_P(Waits, RoutineTimeTest,
                         ::testing::Values(TimeCase{"game", &WaitForSeconds, 1, true},
                                           TimeCase{"gamePaused", &WaitForSeconds, 0, false},
                                           TimeCase{"real", &WaitForSecondsRealtime, 1, true},
                                           TimeCase{"realPaused", &WaitForSecondsRealtime, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, DeactivatingTheHostsObjectEndsItsRoutinesButDisablingTheBehaviourDoesNot) {
    auto loop = [](Host& h) -> Routine {
        while (true) {
            h.notes.push_back("tick");
            co_await NextFrame();
        }
    };
    host.StartRoutine(loop(host));
    host.SetEnabled(false);
    Frames(2);
    // One tick from StartRoutine and one from each of the two frames, all but the first with the
    // behaviour disabled.
    EXPECT_EQ(host.notes.size(), 3u);
    host.gameObject().SetActive(false);
    // Switching the object back on must not revive the routine, so the count stays at 3 through
    // the next frames.
    host.gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(host.notes.size(), 3u);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutines) {
    bool resumed = false;
    auto r = [](bool& flag) -> Routine {
        co_await WaitForSeconds(0.1);
        flag = true;
    };
    host.StartRoutine(r(resumed));
    Destroy(&host.gameObject());
    // Thirty frames are half a second, well past the 0.1 s wait, so a routine that outlived its
    // host would have set the flag by now.
    Frames(30);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    host.gameObject().SetActive(false);
    // The refusal comes before any of the body runs: "begin" is not noted, and the returned handle
    // tests false.
    RoutineHandle h = host.StartRoutine(Waiter(host, &WaitForSeconds, 1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(host.notes.empty());
    EXPECT_TRUE(log.Contains("is inactive"));
}

Routine Child(Host& h, bool fail) {
    h.notes.push_back("child");
    co_await NextFrame();
    // Thrown after the wait, so the exception comes out of a resume during a frame and not out of
    // the StartRoutine call.
    if (fail) throw std::runtime_error("boom");
    h.notes.push_back("child done");
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideAndItsExceptionReachesTheParent) {
    auto parent = [](Host& h) -> Routine {
        co_await Child(h, false);
        h.notes.push_back("parent after ok child");
        try {
            // The child's exception is rethrown at this co_await, which is why an ordinary try
            // block in the parent can catch it.
            co_await Child(h, true);
        } catch (const std::runtime_error& e) {
            h.notes.push_back(std::string("caught ") + e.what());
        }
    };
    host.StartRoutine(parent(host));
    Frames(3);
    EXPECT_EQ(host.notes, (std::vector<std::string>{"child", "child done", "parent after ok child", "child",
                                                    "caught boom"}));
}

TEST_F(RoutineTest, UncaughtExceptionEndsTheRoutineWithOneErrorLine) {
    host.StartRoutine(Child(host, true));
    Frames(2);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("host (Host) ended by an exception: boom"));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopFromInsideItselfAndStopByHandle) {
    RoutineHandle self;
    // The handle is taken by reference because it does not exist until StartRoutine returns. The
    // first wait makes sure it has been assigned before the body reads it.
    auto r = [](Host& h, RoutineHandle& me) -> Routine {
        co_await NextFrame();
        h.StopRoutine(me);
        h.notes.push_back("after stop");  // runs to the next wait, then ends
        co_await NextFrame();
        h.notes.push_back("never");
    };
    self = host.StartRoutine(r(host, self));
    RoutineHandle other = host.StartRoutine(Waiter(host, &WaitForSeconds, 5));
    EXPECT_TRUE(engine.routines().IsRunning(other));
    host.StopRoutine(other);
    EXPECT_FALSE(engine.routines().IsRunning(other));
    Frames(3);
    // "begin" stands first because the other routine notes it as soon as it starts, while the
    // first one waits a frame before its first note.
    EXPECT_EQ(host.notes, (std::vector<std::string>{"begin", "after stop"}));
}

TEST_F(RoutineTest, WaitUntilAndInvokeRepeating) {
    int calls = 0;
    host.InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    bool done = false;
    auto r = [](int& n, bool& flag) -> Routine {
        co_await WaitUntil([&n] { return n >= 3; });
        flag = true;
    };
    host.StartRoutine(r(calls, done));
    Frames(60);  // calls at 0.5, 0.75, 1.0
    EXPECT_EQ(calls, 3);
    // One more frame gives the condition a check after the third call, whichever of the two ran
    // first in the last frame.
    Frame();
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace rm
