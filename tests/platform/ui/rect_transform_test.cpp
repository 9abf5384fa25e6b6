/*
 * Lays out rectangles from anchors, pivot, size and position and compares them with screen pixels
 * worked out by hand. Each rectangle is computed from its parent's, up to the canvas, whose scale
 * turns layout units into pixels. The tests then change the screen, the reference resolution or
 * the safe area and check what moves and what stays. Where a changed screen has to reach existing
 * elements, a Frame lets the UI system lay them out again.
 */
#include <gtest/gtest.h>

#include "platform/ui/safe_area_fitter.h"
#include "ui_fixture.h"

namespace rm {
namespace {

using test::UiTest;

// Compares within a thousandth of a pixel, since scaled layouts do not come out exact in floats.
void ExpectRect(const ScreenRect& r, float x, float y, float w, float h, const std::string& what) {
    EXPECT_NEAR(r.x, x, 1e-3) << what;
    EXPECT_NEAR(r.y, y, 1e-3) << what;
    EXPECT_NEAR(r.width, w, 1e-3) << what;
    EXPECT_NEAR(r.height, h, 1e-3) << what;
}

// The size is added to the span between the anchors, and the position moves the pivot away from
// the anchor. In the top-right case the anchor is (540, 960), the pivot lands on (530, 940), and
// the size taken off gives the corner (430, 890). In the stretched case the width is 540 - 40 =
// 500, leaving 20 on either side.
TEST_F(UiTest, ScreenRectFollowsAnchorsPivotAndSize) {
    // The canvas is the 540 x 960 screen.
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        ScreenRect expected;
    };
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"top-right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
         {430, 890, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -100},
         {20, 50, 500, 860}},
        {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 120}, {0, 30, 540, 120}},
    };
    for (const Case& c : cases) {
        GameObject* o = GameObject::Create(c.what, &canvasObject->transform());
        auto& rt = o->AddComponent<RectTransform>();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        rt.SetAnchoredPosition(c.position);
        ExpectRect(rt.screenRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height,
                   c.what);
        EXPECT_EQ(rt.anchoredPosition(), c.position) << c.what;
        // The transform holds the pivot in screen pixels (how fly-to-HUD pictures are placed).
        const Vec3 p = o->transform().position();
        // For the top-right case this is 430 + 1 x 100 = 530, the pivot and not the lower-left
        // corner.
        EXPECT_NEAR(p.x, c.expected.x + c.pivot.x * c.expected.width, 1e-3) << c.what;
        EXPECT_NEAR(p.y, c.expected.y + c.pivot.y * c.expected.height, 1e-3) << c.what;
    }
}

TEST_F(UiTest, NestedRectsAndScaleCompose) {
    GameObject* panel = GameObject::Create("Panel", &canvasObject->transform());
    auto& prt = panel->AddComponent<RectTransform>();
    prt.SetAnchors({0, 0}, {1, 1});
    prt.SetSizeDelta({-40, -40});  // 500 x 920 at (20, 20)
    GameObject* bar = GameObject::Create("Bar", &panel->transform());
    auto& brt = bar->AddComponent<RectTransform>();
    brt.SetAnchors({0, 1}, {1, 1});
    brt.SetPivot({0.5f, 1});
    brt.SetSizeDelta({0, 100});
    // The panel's top edge is at 20 + 920 = 940; the bar hangs from it by its top pivot, so its
    // lower edge is at 940 - 100 = 840.
    ExpectRect(brt.screenRect(), 20, 840, 500, 100, "top bar of the panel");

    panel->transform().SetLocalScale({0.5f, 0.5f, 1});  // about the panel's centre (270, 480)
    // Distances from the panel's centre are halved: x is 270 - 250 / 2 = 145, y is 480 + 360 / 2 =
    // 660, and the size halves too.
    ExpectRect(brt.screenRect(), 145, 660, 250, 50, "scaled with its parent");
}

TEST_F(UiTest, ScreenResizeKeepsAnchoredPositions) {
    GameObject* o = GameObject::Create("Corner", &canvasObject->transform());
    auto& rt = o->AddComponent<RectTransform>();
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({80, 80});
    rt.SetAnchoredPosition({-10, -10});
    Screen::SetSize(1080, 1920);
    Frame();  // the UI system lays the canvas out again
    // The right edge is 1080 - 10 and the top 1920 - 10; taking off the size of 80 gives 990 and
    // 1830.
    ExpectRect(rt.screenRect(), 990, 1830, 80, 80, "still 10 pixels from the corner");
    EXPECT_EQ(rt.anchoredPosition(), Vec2(-10, -10));
}

TEST_F(UiTest, ReferenceResolutionScalesTheCanvas) {
    canvas->referenceResolution = {1080, 1920};
    // 0 matches the width alone: 540 / 1080 = 0.5. At 1 the height alone counts.
    canvas->matchWidthOrHeight = 0;
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    GameObject* o = GameObject::Create("Full", &canvasObject->transform());
    auto& rt = o->AddComponent<RectTransform>();
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    // The size is in layout units and the screen rectangle in pixels: 1080 x 0.5 = 540. Mixing the
    // two goes unnoticed as long as the scale is 1.
    EXPECT_NEAR(rt.size().x, 1080, 1e-3) << "laid out at the reference size";
    ExpectRect(rt.screenRect(), 0, 0, 540, 960, "drawn at the screen size");

    // Matching height on a wider screen: the log-blend picks the height's ratio.
    Screen::SetSize(960, 960);
    canvas->matchWidthOrHeight = 1;
    // The height gives 960 / 1920 = 0.5, where the width would give 960 / 1080, about 0.89.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

// UiTest is already a test fixture, so the parameter comes in through the bare interface;
// TestWithParam would add a second test base class.
class SafeAreaTest : public UiTest, public ::testing::WithParamInterface<ScreenRect> {};

TEST_P(SafeAreaTest, AnchorsCoverTheSafeArea) {
    const ScreenRect area = GetParam();
    Screen::SetSize(1000, 2000);
    Screen::SetSafeArea(area);
    Frame();
    GameObject* root = GameObject::Create("SafeRoot", &canvasObject->transform());
    auto& rt = root->AddComponent<RectTransform>();
    // With no extra size the rectangle is exactly the span between the anchors, so it can be
    // compared with the safe area itself.
    rt.SetSizeDelta({0, 0});
    root->AddComponent<SafeAreaFitter>();
    // Anchors are fractions of the screen. For the notch case they run from 68 / 2000 = 0.034 to
    // (68 + 1844) / 2000 = 0.956 in height.
    EXPECT_EQ(rt.anchorMin(), Vec2(area.x / 1000, area.y / 2000));
    EXPECT_EQ(rt.anchorMax(), Vec2((area.x + area.width) / 1000, (area.y + area.height) / 2000));
    ExpectRect(rt.screenRect(), area.x, area.y, area.width, area.height, "fills the safe area");

    // It fits once: a later change of the safe area is not followed.
    Screen::SetSafeArea({0, 0, 1000, 2000});
    Frame();
    EXPECT_EQ(rt.anchorMin(), Vec2(area.x / 1000, area.y / 2000));
}

INSTANTIATE_TEST_SUITE_P(Screens, SafeAreaTest,
                         ::testing::Values(ScreenRect{0, 0, 1000, 2000},    // no notch
                                           ScreenRect{0, 68, 1000, 1844},   // notch and home bar
                                           ScreenRect{88, 0, 824, 2000}));  // side cut-outs

TEST_F(UiTest, WholeScreenSafeAreaGivesUnitAnchors) {
    GameObject* root = GameObject::Create("SafeRoot", &canvasObject->transform());
    root->AddComponent<SafeAreaFitter>();
    auto* rt = root->GetComponent<RectTransform>();
    // No RectTransform was added by hand, so it has to come with the fitter. The assertion stops
    // the test before a null pointer is used below.
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->anchorMin(), Vec2(0, 0));
    EXPECT_EQ(rt->anchorMax(), Vec2(1, 1));
}

}  // namespace
}  // namespace rm

namespace rm {
namespace {

// A canvas laid out for 540 x 960 (a template is built on whatever screen the program has while
// it reads its content), then shown on another screen: its copy, and the canvas itself after a
// resize, keep every element where the layout puts it, scaled with the screen.
TEST_F(UiTest, ACanvasLaidOutForOneScreenKeepsItsLayoutOnAnother) {
    auto build = [](GameObject& root) {
        auto& c = root.AddComponent<Canvas>();
        c.referenceResolution = {540, 960};
        auto& rt = root.AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
        GameObject* title = GameObject::Create("Title", &root.transform());
        auto& t = title->AddComponent<RectTransform>();
        t.SetAnchors({0.5f, 1}, {0.5f, 1});
        t.SetSizeDelta({300, 70});
        t.SetAnchoredPosition({0, -120});  // 120 units below the top
    };
    // The template is built while the fixture's screen is still in place, before the loop sets
    // other sizes. It stays owned here, so all the copies come from the same layout.
    std::unique_ptr<GameObject> layout = GameObject::CreateTemplate("Menu");
    build(*layout);
    struct Case {
        const char* what;
        int width, height;
        // On 360 x 640 both ratios are 2/3, so 120 units become 80 pixels. On 540 x 1200 the width
        // still fits and the scale stays 1; following the height would give 1.25 and put the title
        // 150 pixels down.
        Vec2 titleCentre;  // pixels
    } const cases[] = {
        {"a smaller phone", 360, 640, {180, 640 - 80}},
        {"a taller phone", 540, 1200, {270, 1200 - 120}},
        {"the same screen", 540, 960, {270, 960 - 120}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        // The copy is made after the screen has changed, so a layout kept from the template's own
        // screen would show up as a wrong centre.
        GameObject* copy = Instantiate(*layout);
        Frame();
        const ScreenRect r = copy->transform().Find("Title")->gameObject().GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(r.x + r.width / 2, c.titleCentre.x, 0.5f) << c.what;
        EXPECT_NEAR(r.y + r.height / 2, c.titleCentre.y, 0.5f) << c.what;
        Destroy(copy);
        Frame();
    }
}

}  // namespace
}  // namespace rm
