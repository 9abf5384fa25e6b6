/*
 * Feeds hand-built SDL mouse and finger events through one router and compares a text trace of its
 * callbacks with the expected one. Events go in order through the fixture's router, so an earlier
 * press shapes how later motion is reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/window/pointer_router.h"

namespace rm::app {
namespace {

SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives touch positions as fractions of the window from 0 to 1, while the mouse events above
// carry window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class PointerRouterTest : public ::testing::Test {
protected:
    std::string Route(const std::vector<SDL_Event>& events) {
        std::string out;
        for (const SDL_Event& e : events)
            router.Route(e, mapping, [&](bool down, Vec2 p, int finger) {
                // One entry per callback, such as "D1@50,100 " with its trailing blank; an event
                // the router drops leaves no trace.
                out += (down ? "D" : "U") + std::to_string(finger) + "@" +
                       std::to_string(static_cast<int>(p.x)) + "," +
                       std::to_string(static_cast<int>(p.y)) + " ";
            });
        return out;
    }
    PointerRouter router;
    PointerMapping mapping{100, 200, 100, 200};
};

TEST_F(PointerRouterTest, MouseDragIsHeldFromPressToReleaseWithYFlipped) {
    // Motion with no button held is still reported, as up. The mapping is 200 high, so y 20
    // becomes 200 - 20 = 180.
    EXPECT_EQ(Route({Motion(10, 20), Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(30, 20),
                     Button(SDL_MOUSEBUTTONUP, 30, 20), Motion(40, 0)}),
              "U0@10,180 D0@10,180 D0@30,180 U0@30,180 U0@40,200 ");
}

TEST_F(PointerRouterTest, DropsOtherButtonsAndMouseEventsMadeFromTouches) {
    EXPECT_EQ(Route({Button(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
                     Button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
                     Motion(5, 5, SDL_TOUCH_MOUSEID)}),
              "");
}

TEST_F(PointerRouterTest, FingersGetSmallNumbersThatAreReusedAfterLifting) {
    // Id 9001 takes number 1 and 42 takes 2; once 9001 lifts, id 7 gets the freed 1.
    EXPECT_EQ(Route({Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 42, 0, 0),
                     Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.25f),
                     Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 7, 1, 1),
                     Finger(SDL_FINGERUP, 555, 0, 0)}),  // never went down
              "D1@50,100 D2@0,200 D1@50,150 U1@50,150 D1@100,0 ");
}

}  // namespace
}  // namespace rm::app
