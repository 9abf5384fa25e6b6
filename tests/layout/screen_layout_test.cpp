#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "platform/content/scene_loader.h"
#include "platform/core/screen.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"

namespace rm {
namespace {

// The shipped panels on phone screens of several sizes (the window pillarboxes anything wider
// than 9:16 down to one of these): the whole layout scales with the screen, so every element
// sits where it sits on a 540 x 960 screen, scaled, and nothing leaves the screen.
class ScreenLayoutTest : public test::EngineTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    ScreenLayoutTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
    }
    ~ScreenLayoutTest() override {
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
        Screen::Reset();
    }
    /// The screen rectangle of the object at PATH, in fractions of the screen.
    ScreenRect Fraction(const std::string& path) {
        GameObject* o = GameObject::Find(path);
        RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
        if (!rt) return {-1, -1, 0, 0};
        const ScreenRect r = rt->screenRect();
        const float w = float(Screen::width()), h = float(Screen::height());
        return {r.x / w, r.y / h, r.width / w, r.height / h};
    }
    void CheckStartPanel(int width, int height);
};

TEST_P(ScreenLayoutTest, TheStartPanelScalesWithTheScreenAndStaysOnIt) {
    const auto [width, height] = GetParam();
    // As the programs do: the content is read before the window tells the size of the screen.
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    Screen::SetSize(width, height);
    Screen::SetSafeArea({0, 0, float(width), float(height)});
    SceneManager::SetBuild(ContentBuildList(library));
    PlayerPrefs::SetInt(Data::Level, 1);
    SceneManager::LoadScene("Loader");
    Frames(30);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
    CheckStartPanel(width, height);
}

// A window resized while the level shows (or one the desktop opened at another size than asked):
// the layout follows, and comes back when the size does.
TEST_P(ScreenLayoutTest, TheStartPanelFollowsAResizedScreen) {
    const auto [width, height] = GetParam();
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    PlayerPrefs::SetInt(Data::Level, 1);
    SceneManager::LoadScene("Loader");
    Frames(30);
    for (const auto& [w, h] : {std::pair{width, height}, std::pair{540, 960}, std::pair{width, height}}) {
        Screen::SetSize(w, h);
        Screen::SetSafeArea({0, 0, float(w), float(h)});
        Frame();
        CheckStartPanel(w, h);
    }
}

void ScreenLayoutTest::CheckStartPanel(int width, int height) {
    // Where each sits on the 540 x 960 screen the panels were laid out for, in fractions of it.
    struct Expected {
        const char* path;
        float centreX, centreY;
    } const expected[] = {
        {"Canvas/SafeArea/StartPanel/Level", 0.5f, 1 - 120 / 960.f},
        {"Canvas/SafeArea/StartPanel/Money", 1 - 110 / 540.f, 1 - 50 / 960.f},
        {"Canvas/SafeArea/StartPanel/Settings", 60 / 540.f, 1 - 50 / 960.f},
        {"Canvas/SafeArea/StartPanel/Hint", 0.5f, 155 / 960.f},
    };
    for (const Expected& e : expected) {
        const ScreenRect r = Fraction(e.path);
        EXPECT_NEAR(r.x + r.width / 2, e.centreX, 0.01f) << e.path << " at " << width << "x" << height;
        EXPECT_NEAR(r.y + r.height / 2, e.centreY, 0.01f) << e.path << " at " << width << "x" << height;
        EXPECT_GE(r.x, 0.f) << e.path;
        EXPECT_LE(r.x + r.width, 1.f) << e.path;
        EXPECT_GE(r.y, 0.f) << e.path;
        EXPECT_LE(r.y + r.height, 1.f) << e.path;
    }
}

// Phones taller than 9:16, down to 9:21, and the game's part of a tablet's and a desktop's
// landscape window, with and without a notch's insets at the top and a home bar's at the bottom:
// what is anchored to an edge stays with that edge inside the safe area, so the start panel's
// hint and hand stay under the upgrade cards and the level and XP bar above them, whatever
// the height.
struct TallScreen {
    int width, height;
    float insetTop, insetBottom;  // pixels the notch and the home bar take
};

class TallScreenLayoutTest : public ScreenLayoutTest {};

bool Overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(TallScreenLayoutTest, TheStartPanelsHintCardsAndBarsNeverOverlapFrom9by21To16by9) {
    // 390 x 844, 360 x 780 and 412 x 915 phones (the first with a notch, at device scale 1 and
    // 3); 1170 x 2532 (9:19.5 at scale 3); 9:21; and the game's 9:16 part of 768 x 1024 and 1280 x 720.
    const TallScreen screens[] = {
        {390, 844, 0, 0},   {390, 844, 47, 34},     {1170, 2532, 141, 102}, {360, 780, 0, 0},
        {412, 915, 24, 0},  {540, 1260, 0, 0},      {576, 1024, 0, 0},      {405, 720, 0, 0},
    };
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    PlayerPrefs::SetInt(Data::Level, 1);
    const std::string panel = "Canvas/SafeArea/StartPanel/";
    const std::string cards = "Canvas/SafeArea/UpgradePanel/Buttons/";
    const std::string above[] = {panel + "Level", panel + "XPBar", panel + "Settings", panel + "Money"};
    const std::string middle[] = {cards + "FireRateButton", cards + "RangeButton", cards + "CapacityButton"};
    const std::string below[] = {panel + "Hint", panel + "Hand"};
    for (const TallScreen& s : screens) {
        const std::string where = std::to_string(s.width) + "x" + std::to_string(s.height) + " insets " +
                                  std::to_string(int(s.insetTop)) + "/" + std::to_string(int(s.insetBottom));
        Screen::SetSize(s.width, s.height);
        const ScreenRect safe{0, s.insetBottom, float(s.width), s.height - s.insetTop - s.insetBottom};
        Screen::SetSafeArea(safe);
        // The safe area is fitted when the canvas is made: each screen gets a fresh scene.
        SceneManager::LoadScene("Loader");
        Frames(30);
        ASSERT_EQ(SceneManager::GetActiveScene().name(), "Level 1") << where;
        auto rect = [](const std::string& path) {
            GameObject* o = GameObject::Find(path);
            RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
            return rt && o->activeInHierarchy() ? std::optional(rt->screenRect()) : std::nullopt;
        };
        std::vector<std::pair<std::string, ScreenRect>> shown;
        std::vector<std::string> paths(std::begin(above), std::end(above));
        paths.insert(paths.end(), std::begin(middle), std::end(middle));
        paths.insert(paths.end(), std::begin(below), std::end(below));
        for (const std::string& path : paths) {
            const auto r = rect(path);
            ASSERT_TRUE(r) << path << " is not shown at " << where;
            shown.emplace_back(path, *r);
        }
        for (const auto& [path, r] : shown) {
            EXPECT_GE(r.x, safe.x - 0.5f) << path << " leaves the safe area at " << where;
            EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f) << path << " leaves the safe area at " << where;
            EXPECT_GE(r.y, safe.y - 0.5f) << path << " leaves the safe area at " << where;
            EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f) << path << " leaves the safe area at " << where;
        }
        // No two of them overlap, but for the hand, which points at the hint's text.
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                if (i + 2 == shown.size() && j + 1 == shown.size()) continue;
                EXPECT_FALSE(Overlaps(shown[i].second, shown[j].second))
                    << shown[i].first << " overlaps " << shown[j].first << " at " << where;
            }
        // And the bands keep their order: the hint under the cards, the cards under the bars.
        const auto hint = rect(panel + "Hint"), card = rect(cards + "RangeButton"), bar = rect(panel + "XPBar");
        EXPECT_LT(hint->y + hint->height, card->y) << where;
        EXPECT_LT(card->y + card->height, bar->y) << where;
    }
}

// 540 x 960 itself; 360 x 640 and 1080 x 1920 phones; 405 x 720 and 608 x 1080, the game's part
// of a 1280 x 720 and a 1920 x 1080 window.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{360, 640}, std::pair{1080, 1920},
                                           std::pair{405, 720}, std::pair{608, 1080}));

}  // namespace
}  // namespace rm
