// Every build's first level as the player meets it: the shared start and completed panels show
// what means something in that build. The XP bars follow the gun's progress and the unlock ring
// the main game's pictures, which only the main game has; the three upgrades drive a gun, which
// the main game and the runner gate have.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "flow/game_controller.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"
#include "ui/panel_manager.h"
#include "ui/level_completed_panel.h"
#include "ui/start_panel.h"
#include "ui/upgrade_button_controller.h"
#include "ui/upgrade_panel.h"

namespace rm {
namespace {

class StartPanelsTest : public test::EngineTest {
protected:
    StartPanelsTest() {
        PlayerPrefs::DeleteAll();
        AnalyticsSdk::Open("", "");
        app::InstallEngineSystems(engine);
    }
    ~StartPanelsTest() override {
        AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
        LayerMask::ResetToDefaults();
    }
    std::shared_ptr<ContentLibrary> library;
};

int ActiveButtons(const UpgradePanel& panel) {
    int n = 0;
    for (const auto& ref : panel.upgradeButtons)
        if (const GameObject* b = ref.get(); b && b->activeInHierarchy() && b->GetComponent<UpgradeButtonController>())
            ++n;
    return n;
}

TEST_F(StartPanelsTest, EachBuildShowsOnlyWhatMeansSomethingInIt) {
    struct Case {
        const char* folder;  // under content/
        bool xpBars;
        int upgrades;  // buttons on the start panel
    } const cases[] = {
        {"", true, 3},
        {"modes/runner_gate", false, 3},
        {"modes/runner_merge", false, 0},
        {"modes/merge_clicker", false, 1},  // INCOME
        {"modes/merge_gate", false, 0},
        {"modes/arcade_idle", false, 2},  // SPEED and CARRY
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("content/") + c.folder);
        PlayerPrefs::DeleteAll();
        std::string error;
        library = app::LoadContent(rm::test::SourceDir() + "/content/" + c.folder, error);
        ASSERT_TRUE(library) << error;
        SceneManager::SetBuild(ContentBuildList(library));
        SceneManager::LoadScene("Level 1");
        Frames(3);
        ASSERT_TRUE(PanelManager::IsPanelActive<StartPanel>());
        GameObject* canvas = GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        GameObject* startBar = canvas->FindChild("SafeArea/StartPanel/XPBar");
        GameObject* playBar = canvas->FindChild("SafeArea/GameplayPanel/XPBar");
        ASSERT_TRUE(startBar && playBar);
        EXPECT_EQ(startBar->activeSelf(), c.xpBars);
        const UpgradePanel* upgrades = PanelManager::GetPanel<UpgradePanel>();
        ASSERT_NE(upgrades, nullptr);
        EXPECT_EQ(ActiveButtons(*upgrades), c.upgrades);
        // A purchase re-reads the upgrades and the gun's progress: the bars stay as they were.
        ASSERT_NE(GameController::instance.get(), nullptr);
        GameController::instance->SetGameVariables();
        Frames(2);
        EXPECT_EQ(startBar->activeSelf(), c.xpBars);
        EXPECT_EQ(playBar->activeSelf(), c.xpBars);
        LayerMask::ResetToDefaults();
    }
}

TEST_F(StartPanelsTest, OnlyTheMainGamesCompletedPanelShowsTheUnlockRing) {
    const struct {
        const char* folder;
        bool unlockRing;
    } cases[] = {
        {"", true},
        {"modes/runner_gate", false},
        {"modes/runner_merge", false},
        {"modes/merge_clicker", false},
        {"modes/merge_gate", false},
        {"modes/arcade_idle", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("content/") + c.folder);
        PlayerPrefs::DeleteAll();
        std::string error;
        library = app::LoadContent(rm::test::SourceDir() + "/content/" + c.folder, error);
        ASSERT_TRUE(library) << error;
        SceneManager::SetBuild(ContentBuildList(library));
        SceneManager::LoadScene("Level 1");
        Frames(3);
        PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
        Frames(2);
        GameObject* canvas = GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        GameObject* ring = canvas->FindChild("SafeArea/LevelCompletedPanel/Progress");
        GameObject* next = canvas->FindChild("SafeArea/LevelCompletedPanel/Next");
        ASSERT_TRUE(ring && next);
        EXPECT_EQ(ring->activeInHierarchy(), c.unlockRing);
        EXPECT_TRUE(next->activeInHierarchy());
        LayerMask::ResetToDefaults();
    }
}

}  // namespace
}  // namespace rm
