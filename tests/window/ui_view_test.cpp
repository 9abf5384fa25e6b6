/*
 * Checks that the picture drawn for a button's image follows both the image's own settings and the
 * button's pressed and disabled states.
 */
#include "app/window/ui_view.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_fixture.h"

namespace rm::app {
namespace {

using UiViewTest = test::UiTest;

TEST_F(UiViewTest, AButtonsPictureCarriesItsSpriteAndShowsBeingPressed) {
    int clicks = 0;
    Button& button = MakeButton("Play", {100, 100}, {200, 80}, clicks);
    Image& image = *button.gameObject().GetComponent<Image>();
    image.SetSprite("button");
    image.SetType(Image::Type::Sliced);
    image.SetColor(Color::Hex(0x40c060));
    Frame();

    const UiDraw up = ImageDraw(image);
    EXPECT_EQ(up.sprite, "button");
    EXPECT_TRUE(up.sliced);
    EXPECT_FLOAT_EQ(up.rect.width, 200);
    EXPECT_NEAR(up.color.g, Color::Hex(0x40c060).g, 1e-6f);

    // The middle of the button: 100 + 200 / 2 = 200 and 100 + 80 / 2 = 140.
    input.Press(200, 140);
    Frame();
    ASSERT_TRUE(button.isPressed());
    const UiDraw down = ImageDraw(image);
    EXPECT_LT(down.color.g, up.color.g) << "pressed is darker";
    EXPECT_LT(down.rect.width, up.rect.width) << "and pressed in";
    // The shrinking keeps the centre in place, so the left edge moves in by half the lost width.
    EXPECT_NEAR(down.rect.x + down.rect.width / 2, up.rect.x + up.rect.width / 2, 1e-3f);
    input.Release();
    Frame();

    button.SetInteractable(false);
    // No frame runs in between: the fade must show as soon as the flag changes.
    EXPECT_LT(ImageDraw(image).color.a, 1.f) << "a button that cannot be pressed fades";
}

}  // namespace
}  // namespace rm::app
