/*
 * Loads the real content once per screen size, then enters levels 1 to 5 through the Loader scene
 * and compares points projected by the main camera with the screen rectangles of the upgrade
 * cards. Preferences, analytics and screen size are reached through static calls, so the fixture
 * clears or resets them around each size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "foundation/data.h"
#include "platform/camera/camera.h"
#include "platform/content/scene_loader.h"
#include "platform/core/scene_search.h"
#include "platform/core/screen.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/rect_transform.h"
#include "player/player_controller.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/upgrade_button_controller.h"

namespace rm {
namespace {

// On the start panel the character stands clear of the upgrade cards in every shape of screen
// the game lays itself out for, from a tall 9:21 phone to 9:16 (a wider window is pillarboxed to
// 9:16): its feet and its head project above the cards' top edge.
class StartFramingTest : public test::EngineTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    StartFramingTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
    }
    // Runs even when an ASSERT leaves the test body early, so a failed size does not pass its
    // screen or stored level on to the next.
    ~StartFramingTest() override {
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
        Screen::Reset();
    }
};

TEST_P(StartFramingTest, TheCharacterStandsAboveTheUpgradeCards) {
    const auto [width, height] = GetParam();
    Screen::SetSize(width, height);
    std::string error;
    auto library = app::LoadContent(rm::test::SourceDir() + "/content", error);
    ASSERT_TRUE(library) << error;
    SceneManager::SetBuild(ContentBuildList(library));
    for (int level = 1; level <= 5; ++level) {
        // Stored before the load, because the Loader scene gets no level as an argument.
        PlayerPrefs::SetInt(Data::Level, level);
        SceneManager::LoadScene("Loader");
        Frames(40);
        const Camera* camera = Camera::main();
        const PlayerController* runner = PlayerController::instance.get();
        ASSERT_TRUE(camera && runner) << "level " << level;
        // Stays at -1 if no active card has a rectangle; the check after the loop then stops the
        // test instead of letting the feet pass against nothing.
        float cardsTop = -1;
        for (const UpgradeButtonController* card : FindObjectsOfType<UpgradeButtonController>())
            if (card->gameObject().activeInHierarchy())
                if (const RectTransform* rect = card->GetComponent<RectTransform>()) {
                    const ScreenRect r = rect->screenRect();
                    // The largest edge wins, so the feet must clear every active card, whatever
                    // order they are found in.
                    cardsTop = std::max(cardsTop, r.y + r.height);
                }
        ASSERT_GT(cardsTop, 0) << "no upgrade card on the start panel";
        const Vec3 feet = camera->WorldToScreenPoint(runner->transform().position());
        // The head is taken as the point 2 world units above the character's origin, not read from
        // the model.
        const Vec3 head = camera->WorldToScreenPoint(runner->transform().position() + Vec3(0, 2.f, 0));
        EXPECT_GT(feet.y, cardsTop) << width << "x" << height << ", level " << level;
        EXPECT_LT(head.y, static_cast<float>(height)) << width << "x" << height << ", level " << level;
    }
}

// 540x960 and 360x640 are both 9:16 at different pixel sizes, 450x1050 is 9:21, and 1080x2340 is
// 9:19.5, in between.
INSTANTIATE_TEST_SUITE_P(Shapes, StartFramingTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{360, 640}, std::pair{450, 1050},
                                           std::pair{1080, 2340}));

}  // namespace
}  // namespace rm
