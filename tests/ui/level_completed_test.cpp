/*
 * Builds a small object tree by hand, shows the level-completed panel through the panel manager
 * and checks the unlock bar, the money text and what pressing next stores. The fixture wires the
 * panel and runs one frame, so the manager is set up before a test starts. A test then writes any
 * saved values it needs and calls the show helper, which stores the level first and shows the
 * panel second. Saved preferences are shared by all tests in the process, so the fixture clears
 * them on both sides of each test.
 */
#include <gtest/gtest.h>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "look/character_looks.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"

namespace {

using rm::PlayerPrefs;

class LevelCompletedTest : public rm::test::EngineTest {
protected:
    LevelCompletedTest() {
        PlayerPrefs::DeleteAll();
        rm::AnalyticsSdk::Open("", "");
        rm::GameObject* game = rm::GameObject::Create("Game");
        controller = &game->AddComponent<GameController>();
        // The earnings live in the fixture, so a test can set them directly and the controller
        // sees the same variable.
        controller->sessionCurrency = &earned;
        rm::GameObject* canvas = rm::GameObject::Create("Canvas");
        manager = &canvas->AddComponent<PanelManager>();
        rm::GameObject* root = rm::GameObject::Create("Completed", &canvas->transform());
        panel = &root->AddComponent<LevelCompletedPanel>();
        panel->progressSliderImages = {"first", "second"};
        panel->openLevelEndProgressSlider = true;
        panel->activateCollectable = true;
        rm::GameObject* bar = rm::GameObject::Create("Progress", &root->transform());
        rm::GameObject* fillObject = rm::GameObject::Create("Fill", &bar->transform());
        fill = &fillObject->AddComponent<rm::Image>();
        percent = &rm::GameObject::Create("Percent", &fillObject->transform())->AddComponent<rm::Text>();
        lookName = &rm::GameObject::Create("Look", &bar->transform())->AddComponent<rm::Text>();
        panel->lookText = lookName;
        // Only the bar object is handed over. The panel has to find the fill image and the percent
        // text beneath it, so their place in the tree matters.
        panel->progressSlider = bar;
        panel->collectable = rm::GameObject::Create("Money", &root->transform());
        panel->collectableText = &rm::GameObject::Create("Text", &panel->collectable->transform())->AddComponent<rm::Text>();
        panel->nextLevelButton = &rm::GameObject::Create("Next", &root->transform())->AddComponent<rm::Button>();
        manager->_panels = {panel};
        Frame();
    }
    ~LevelCompletedTest() override {
        rm::AnalyticsSdk::Disable();
        PlayerPrefs::DeleteAll();
    }
    void ShowAtLevel(int level) {
        PlayerPrefs::SetInt(Data::Level, level);
        PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
    }
    FloatVariable earned;
    GameController* controller = nullptr;
    PanelManager* manager = nullptr;
    LevelCompletedPanel* panel = nullptr;
    rm::Image* fill = nullptr;
    rm::Text* percent = nullptr;
    rm::Text* lookName = nullptr;
};

TEST_F(LevelCompletedTest, EveryThirdLevelUnlocksTheNextPicture) {
    // With three levels to a picture, level 3 fills the bar from 2/3 to 1. The text and the unlock
    // count are already final while the fill is still moving.
    ShowAtLevel(3);
    // The bar starts where level 2 left it (the fill routine takes its first step at once).
    EXPECT_NEAR(fill->fillAmount(), 2.f / 3, 0.011);
    EXPECT_EQ(fill->sprite(), "first");
    EXPECT_EQ(percent->text(), "UNLOCKED");
    EXPECT_EQ(PlayerPrefs::GetInt(Data::CurrentCharacter), 1);
    EXPECT_EQ(lookName->text(), "NEW LOOK: " + rm::look::LookFor(1).name);  // the look after the first
    // A third of the bar at about 0.01 a step needs some 34 steps. Even at two whole frames a step
    // that is 68 frames, so 90 are enough.
    Frames(90);  // 0.025 s a step
    EXPECT_GE(fill->fillAmount(), 1.f);

    // Level 4 is the first of the next three: the bar restarts at 0 and heads for 1/3, and the
    // saved count of 1 now picks the second picture.
    ShowAtLevel(4);
    EXPECT_EQ(fill->sprite(), "second");
    EXPECT_NEAR(fill->fillAmount(), 0, 0.011);
    EXPECT_EQ(percent->text(), "%33");
    EXPECT_EQ(lookName->text(), "NEXT LOOK: " + rm::look::LookFor(2).name);
    Frames(90);
    // The accepted range is about 0.332 to 0.344, which is the target of 0.333 plus at most one
    // step of overshoot.
    EXPECT_NEAR(fill->fillAmount(), 1.f / 3 + 0.005f, 0.006);  // may end up to 0.01 past the target
}

TEST_F(LevelCompletedTest, TheBarHidesOnceEverythingIsUnlockedOrWhenSwitchedOff) {
    // There are two pictures, so a saved count of 2 leaves none to unlock.
    PlayerPrefs::SetInt(Data::CurrentCharacter, 2);
    ShowAtLevel(5);
    EXPECT_FALSE(panel->progressSlider->activeSelf());
    PlayerPrefs::SetInt(Data::CurrentCharacter, 0);
    panel->openLevelEndProgressSlider = false;
    // Level 6 would complete a set of three, so the count staying at 0 shows that switching the
    // bar off also stops the unlock.
    ShowAtLevel(6);
    EXPECT_FALSE(panel->progressSlider->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(Data::CurrentCharacter), 0);
}

TEST_F(LevelCompletedTest, NextLevelStoresTheLevelAndTheEarningsThenLoads) {
    PlayerPrefs::SetFloat(Data::TotalCurrency, 1000);
    earned.Value = 500;
    ShowAtLevel(7);
    EXPECT_EQ(panel->collectableText->text(), "1K");  // the level's earnings are not in yet
    int loads = 0;
    rm::Subscriptions listening;
    listening.Add(LevelCompletedPanel::OnNextLevelButtonPressed, [&] { ++loads; });
    panel->nextLevelButton->Click();
    listening.Reset();
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level), 8);
    // The press adds the level's earnings to the store: 1000 + 500 = 1500.
    EXPECT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency), 1500);
    EXPECT_EQ(loads, 1);
    ASSERT_FALSE(rm::AnalyticsSdk::Events().empty());
    EXPECT_EQ(rm::AnalyticsSdk::Events().back().event, "level_completed");
    // The event names the level just completed, 7, although the stored level has already moved on
    // to 8.
    EXPECT_EQ(rm::AnalyticsSdk::Events().back().level, 7);
}

}  // namespace
