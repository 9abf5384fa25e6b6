/*
 * Drags a pointer over a floating joystick and checks the axes it reports. A press shows the
 * background at the press point, moves are measured from there against the background's radius,
 * and the result is published through Input as well. Each pointer change needs a Frame before it
 * can be read.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/floating_joystick.h"
#include "ui_fixture.h"

namespace rm {
namespace {

// The area fills the lower half of the 540 x 960 screen. Its clear image draws nothing visible but
// gives presses something to hit.
class JoystickTest : public test::UiTest {
protected:
    JoystickTest() {
        GameObject* area = Element("JoystickArea", {0, 0}, {540, 480});
        area->AddComponent<Image>().SetColor(Color::Clear());
        joystick = &area->AddComponent<FloatingJoystick>();
        GameObject* bg = Element("Background", {0, 0}, {200, 200}, area);
        // With the pivot in the middle, the background's position is its centre, which the tests
        // compare with the press point.
        bg->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
        bg->AddComponent<Image>();
        GameObject* knob = GameObject::Create("Handle", &bg->transform());
        knob->AddComponent<RectTransform>().SetSizeDelta({80, 80});
        joystick->background = bg->GetComponent<RectTransform>();
        joystick->handle = knob->GetComponent<RectTransform>();
        Frame();  // Start hides the background
    }
    FloatingJoystick* joystick = nullptr;
};

TEST_F(JoystickTest, AxesFollowTheDragFromThePressPoint) {
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
    input.Press(200, 200);
    Frame();
    EXPECT_TRUE(joystick->background->gameObject().activeSelf());
    EXPECT_EQ(Vec2(joystick->background->transform().position()), Vec2(200, 200));

    struct Case { Vec2 to, axes; };
    const Case cases[] = {
        {{250, 200}, {0.5f, 0}},    // half the 100-pixel radius to the right
        {{200, 150}, {0, -0.5f}},
        {{500, 200}, {1, 0}},       // beyond the rim: clamped to the unit circle
        {{300, 300}, {0.70710678f, 0.70710678f}},
    };
    // The order matters: the last case leaves the pointer at (300, 300), and the handle check
    // after the loop relies on it. The offset (100, 100) is 141 long, is cut to length 1, and puts
    // the handle at 0.7071 x 100 = 70.71 on each axis.
    for (const Case& c : cases) {
        input.MoveTo(c.to.x, c.to.y);
        Frame();
        EXPECT_NEAR(joystick->Horizontal(), c.axes.x, 1e-5) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(joystick->Vertical(), c.axes.y, 1e-5) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(Input::joystick().x, c.axes.x, 1e-5);
        EXPECT_NEAR(Input::joystick().y, c.axes.y, 1e-5);
    }
    EXPECT_NEAR(joystick->handle->anchoredPosition().x, 70.710678f, 1e-3);

    input.Release();
    Frame();
    EXPECT_EQ(joystick->Direction(), Vec2(0, 0));
    EXPECT_EQ(Input::joystick(), Vec2(0, 0));
    EXPECT_FALSE(joystick->background->gameObject().activeSelf());
}

TEST_F(JoystickTest, DeadZoneAndSingleAxis) {
    joystick->deadZone = 0.2f;
    joystick->axes = JoystickAxes::Horizontal;
    input.Press(200, 200);
    Frame();
    input.MoveTo(215, 200);  // 0.15: inside the dead zone
    Frame();
    EXPECT_EQ(joystick->Direction(), Vec2(0, 0));
    input.MoveTo(250, 300);  // vertical part dropped
    Frame();
    // The value is not rescaled for the dead zone, which would give (0.5 - 0.2) / 0.8 = 0.375. The
    // vertical part goes before the clamp: clamping (0.5, 1) first would leave 0.447.
    EXPECT_NEAR(joystick->Horizontal(), 0.5f, 1e-5);
    EXPECT_EQ(joystick->Vertical(), 0);
}

TEST_F(JoystickTest, DisablingMidDragCentresTheAxes) {
    input.Press(200, 200);
    Frame();
    input.MoveTo(300, 200);
    Frame();
    EXPECT_EQ(Input::joystick(), Vec2(1, 0));
    // No Frame follows, so disabling has to clear the axes at once; otherwise the last push would
    // stay in Input with nobody left to release it.
    joystick->gameObject().SetActive(false);
    EXPECT_EQ(Input::joystick(), Vec2(0, 0));
}

}  // namespace
}  // namespace rm
