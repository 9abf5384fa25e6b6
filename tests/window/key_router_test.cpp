/*
 * Feeds hand-built SDL events to RouteKeys and checks what arrives at a focused InputField and in
 * the UI's key state. Text and Backspace show in the field at once, while Submit and Cancel are
 * read after a Frame().
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "app/window/key_router.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_fixture.h"

namespace rm::app {
namespace {

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so the text stays terminated
    // even when cut short.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

class KeyRouterTest : public test::UiTest {};

// The desktop's typing reaches the focused field through its filter; Enter and Escape become the
// UI's keys once per press, a held key's repeats aside.
TEST_F(KeyRouterTest, TypingBackspaceEnterAndEscapeReachTheUi) {
    GameObject* o = Element("Field", {100, 100}, {200, 60});
    o->AddComponent<Image>();
    auto& field = o->AddComponent<InputField>();
    field.SetContentType(InputContentType::DecimalNumber);
    Tap({150, 130});
    ASSERT_TRUE(field.isFocused());

    // RouteKeys returns true even for characters the decimal field refuses: "x", "-" and the
    // second "." are taken but leave no trace.
    for (const char* t : {"1", "x", ".", "5", "-", "."}) EXPECT_TRUE(RouteKeys(ui, Typed(t)));
    EXPECT_EQ(field.text(), "1.5");
    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_BACKSPACE)));
    // Unlike Enter and Escape, a held Backspace keeps working: "1.5" becomes "1." and then "1".
    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_BACKSPACE, true)));
    EXPECT_EQ(field.text(), "1");

    EXPECT_FALSE(RouteKeys(ui, Key(SDLK_a)));  // a key that is not text reaches nothing
    SDL_Event up = Key(SDLK_RETURN);
    up.type = SDL_KEYUP;
    EXPECT_FALSE(RouteKeys(ui, up));

    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_RETURN)));
    EXPECT_FALSE(field.isFocused());
    Frame();
    EXPECT_TRUE(ui.keyDown(UIKey::Submit));
    // Repeats still return true, yet press nothing: after the next frame Submit from the earlier
    // press has ended and no new one has begun.
    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_RETURN, true)));
    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_ESCAPE, true)));
    Frame();
    EXPECT_FALSE(ui.keyDown(UIKey::Submit));
    EXPECT_FALSE(ui.keyDown(UIKey::Cancel));
    // The keypad's Enter counts as Submit just like Return.
    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_KP_ENTER)));
    EXPECT_TRUE(RouteKeys(ui, Key(SDLK_ESCAPE)));
    Frame();
    EXPECT_TRUE(ui.keyDown(UIKey::Submit));
    EXPECT_TRUE(ui.keyDown(UIKey::Cancel));
}

}  // namespace
}  // namespace rm::app
