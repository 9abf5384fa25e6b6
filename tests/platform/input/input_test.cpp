/*
 * Checks what game code reads from Input in each frame after raw pointer events have been pushed
 * into the InputSystem. Events queue up between frames and take effect when the next frame runs,
 * so most tests push, call Frame and then compare one snapshot of the buttons and position. The
 * joystick, the UI hook and the touch count are also read without a frame in between.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

// What the game reads of the pointer in one frame.
struct Seen {
    // held is also true in the frame of the press, and already false in the frame of the release.
    bool down, held, up;
    Vec2 position;
    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "{down " << s.down << ", held " << s.held << ", up " << s.up << ", at " << s.position.x << ","
        << s.position.y << "}";
}

class InputTest : public EngineTest {
protected:
    // The engine belongs to the base class and so exists before this initializer runs; the engine
    // owns the system and the fixture keeps a reference.
    InputTest() : input(engine.AddSystem<InputSystem>()) {}

    static Seen Now() {
        return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                Input::mousePosition()};
    }
    InputSystem& input;
};

TEST_F(InputTest, PressHoldDragAndReleaseReadFrameByFrame) {
    struct Step {
        const char* action;  // what happens before the frame
        Vec2 at;
        Seen seen;
    };
    // The steps share one pointer, so each depends on those before it: "none" after a press shows
    // that down lasts a single frame, and a release keeps the last position.
    const Step steps[] = {
        {"move", {10, 20}, {false, false, false, {10, 20}}},
        {"press", {100, 200}, {true, true, false, {100, 200}}},
        {"none", {}, {false, true, false, {100, 200}}},
        {"move", {160, 200}, {false, true, false, {160, 200}}},
        {"release", {}, {false, false, true, {160, 200}}},
        {"none", {}, {false, false, false, {160, 200}}},
    };
    for (const Step& s : steps) {
        const std::string action = s.action;
        if (action == "move") input.MoveTo(s.at.x, s.at.y);
        if (action == "press") input.Press(s.at.x, s.at.y);
        if (action == "release") input.Release();
        Frame();
        EXPECT_EQ(Now(), s.seen) << "after " << action;
    }
    // Only button 0 is the pointer.
    input.Press(1, 1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsAPressThenAReleaseInTheNext) {
    input.Press(50, 60);
    input.MoveTo(55, 60);
    input.Release();
    input.Press(70, 80);
    Frame();
    // A frame reports at most one change of the button. The first press takes in the move to (55,
    // 60), its release waits for the second frame, and the second press for the third.
    EXPECT_EQ(Now(), (Seen{true, true, false, {55, 60}}));
    Frame();
    EXPECT_EQ(Now(), (Seen{false, false, true, {55, 60}}));
    Frame();
    EXPECT_EQ(Now(), (Seen{true, true, false, {70, 80}}));
    Frame();
    EXPECT_EQ(Now(), (Seen{false, true, false, {70, 80}}));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePrimaryPointer) {
    input.PushPointer(true, 100, 100, /*finger=*/3);
    input.PushPointer(true, 400, 400, /*finger=*/5);  // a second finger
    Frame();
    EXPECT_EQ(Now(), (Seen{true, true, false, {100, 100}}));
    EXPECT_EQ(Input::touchCount(), 2);
    input.PushPointer(true, 420, 420, 5);
    input.PushPointer(false, 110, 100, 3);
    Frame();
    // Finger 5 moved in the same frame without effect; the release and its position come from
    // finger 3, which went down first.
    EXPECT_EQ(Now(), (Seen{false, false, true, {110, 100}}));

    Input::SetMultiTouchEnabled(false);
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_EQ(Input::touchCount(), 1);  // finger 5 is still down, but only one ever counts
    // The count follows the event at once, without a frame.
    input.PushPointer(false, 420, 420, 5);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, JoystickAndUiHookAreHeldForTheUiLayer) {
    EXPECT_EQ(Input::joystick(), Vec2(0, 0));
    Input::SetJoystick({0.3f, -0.4f});
    Frame();
    EXPECT_EQ(Input::joystick(), Vec2(0.3f, -0.4f));  // kept until the joystick changes it
    // A vector longer than 1 is scaled to unit length: (3, 4) has length 5 and becomes (0.6, 0.8).
    // The earlier one, of length 0.5, was kept as given.
    Input::SetJoystick({3, 4});
    EXPECT_NEAR(Input::joystick().x, 0.6f, 1e-6f);
    EXPECT_NEAR(Input::joystick().y, 0.8f, 1e-6f);

    EXPECT_FALSE(Input::IsPointerOverUI());
    bool overButton = true;
    // The hook is asked again at each call, so changing the captured flag changes the answer.
    Input::SetPointerOverUiHook([&] { return overButton; });
    EXPECT_TRUE(Input::IsPointerOverUI());
    overButton = false;
    EXPECT_FALSE(Input::IsPointerOverUI());
}

// Uses a bare Engine instead of the fixture, which would add an InputSystem.
TEST(InputWithoutSystem, ReadsAsAPointerThatIsNeverHeld) {
    Engine engine;
    engine.Step(1.0 / 60);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(0, 0));
    Input::SetMultiTouchEnabled(false);  // no system to tell: nothing happens
    EXPECT_FALSE(Input::IsPointerOverUI());
    EXPECT_EQ(Input::System(), nullptr);
}

}  // namespace
}  // namespace rm
