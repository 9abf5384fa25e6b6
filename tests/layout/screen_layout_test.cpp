#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "platform/content/scene_loader.h"
#include "platform/core/screen.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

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
    auto library = app::LoadContent(std::string(std::getenv("RAILMAG_SOURCE_DIR")) + "/content", error);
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
    auto library = app::LoadContent(std::string(std::getenv("RAILMAG_SOURCE_DIR")) + "/content", error);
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
        {"Canvas/SafeArea/StartPanel/Hint", 0.5f, 0.5f - 325 / 960.f},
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

// 540 x 960 itself; 360 x 640 and 1080 x 1920 phones; 405 x 720 and 608 x 1080, the game's part
// of a 1280 x 720 and a 1920 x 1080 window.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{360, 640}, std::pair{1080, 1920},
                                           std::pair{405, 720}, std::pair{608, 1080}));

}  // namespace
}  // namespace rm
