/*
 * Runs tweens on images, texts and materials through frames and checks fill, colour and alpha on
 * the way and at the end. Components serve as kill targets just as transforms do, whereas a
 * material tween is given an object to be killed by and does not keep its material alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tween_fixture.h"

namespace rm {
namespace {

using test::TweenTest;

class UiTweenTest : public TweenTest {
protected:
    // Member initialisers run after the base fixture's constructor and before the test body.
    Image& image = GameObject::Create("bar")->AddComponent<Image>();
    Text& text = GameObject::Create("notice")->AddComponent<Text>();
};

TEST_F(UiTweenTest, FillColourAndAlphaReachTheirEnds) {
    image.SetFillAmount(0.2f);
    text.SetColor({1, 1, 1, 0});
    const MaterialHandle material = Material::Create("gate", Color::White());
    tween::FillAmount(image, 0.9f, 0.4f);
    tween::ColorTo(text, Color::Hex(0xff0000), 0.3f);
    tween::Fade(image, 0.25f, 0.3f);
    tween::ColorTo(material, Color::Black(), 0.3f);
    Frame();
    EXPECT_GT(image.fillAmount(), 0.2f);
    EXPECT_LT(image.fillAmount(), 0.9f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.9f);
    EXPECT_EQ(text.color(), Color::Hex(0xff0000));
    EXPECT_FLOAT_EQ(image.alpha(), 0.25f);
    EXPECT_EQ(material->color(), Color::Black());
}

// A fade is 18 frames: the loop's 30 end inside the second one, and 12 more pass its end at 36.
// Full white must be reached exactly, between the two.
TEST_F(UiTweenTest, AFlashOfTheNoticeChainsTwoColourTweens) {
    text.SetColor({1, 1, 1, 0});
    bool canFlash = false;
    tween::ColorTo(text, Color::White(), 0.3f).OnComplete([&] {
        tween::ColorTo(text, Color{1, 1, 1, 0}, 0.3f).OnComplete([&] { canFlash = true; });
    });
    float peak = 0;
    for (int i = 0; i < 30; ++i, Frame()) peak = std::max(peak, text.color().a);
    EXPECT_EQ(peak, 1.f) << "fully shown between the two tweens";
    EXPECT_FALSE(canFlash);
    Seconds(0.2);
    EXPECT_TRUE(canFlash);
    EXPECT_EQ(text.color().a, 0.f);
}

TEST_F(UiTweenTest, ComponentsAreTargetsToKillByAndTheirDestructionEndsTheirTweens) {
    const Tween fill = tween::FillAmount(image, 0, 1);
    const Tween colour = tween::ColorTo(text, Color::Black(), 1);
    const MaterialHandle material = Material::Create();
    GameObject& renderer = *GameObject::Create("gate");
    const Tween tint = tween::ColorTo(material, Color::Black(), 1).SetTarget(renderer);
    Frame();
    EXPECT_EQ(Tween::Kill(text), 1);
    EXPECT_EQ(Tween::Kill(renderer), 1);
    EXPECT_FALSE(colour.IsActive());
    EXPECT_FALSE(tint.IsActive());
    // One frame of a 1 s tween does not reach black, so this colour shows whether the killed tint
    // writes again.
    const Color tinted = material->color();
    Destroy(&image.gameObject());
    Frames(2);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_EQ(material->color(), tinted);
}

TEST_F(UiTweenTest, AMaterialNobodyHoldsIsNotKeptAlive) {
    std::weak_ptr<Material> weak;
    {
        const MaterialHandle material = Material::Create();
        weak = material;
        tween::ColorTo(material, Color::Black(), 1);
        Frame();
    }
    // The tween is still running here, so if it owned the material the pointer would not have
    // expired.
    EXPECT_TRUE(weak.expired());
    Seconds(1.1);  // runs out writing nothing
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace rm
