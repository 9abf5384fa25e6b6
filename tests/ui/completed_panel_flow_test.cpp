#include <gtest/gtest.h>

#include "test_canvas.h"

namespace rm::test {
namespace {

// The level-completed panel as a player meets it: its unlock bar, the money it shows while the
// upgrades are bought beside it, and the next-level button pressed twice.
class CompletedPanelFlowTest : public CanvasTest {
protected:
    void SetUp() override {
        Build();
        GameObject& o = completed->gameObject();
        GameObject* bar = Child(o, "Progress");
        GameObject* fillObject = Child(*bar, "Fill");
        fill = &fillObject->AddComponent<Image>();
        percent = &TextUnder(*fillObject, "Percent");
        completed->progressSlider = bar;
        completed->progressSliderImages = {"first", "second"};
        completed->openLevelEndProgressSlider = true;
        completed->collectable = Child(o, "Money");
        completed->collectableText = &TextUnder(*completed->collectable, "Text");
        completed->activateCollectable = true;
    }
    void Complete(int level) {
        PlayerPrefs::SetInt(Data::Level, level);
        Play();
        PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
    }
    Image* fill = nullptr;
    Text* percent = nullptr;
};

// Closing the settings shows the panel again from the history, which runs its show step again:
// the third level's unlock must still count once.
TEST_F(CompletedPanelFlowTest, SettingsOpenedAndClosedFourTimesOnLevelThreeUnlockOnePicture) {
    Complete(3);
    EXPECT_EQ(PlayerPrefs::GetInt(Data::CurrentCharacter), 1);
    for (int i = 0; i < 4; ++i) {
        completed->settingsButton->Click();
        ASSERT_EQ(Current(), settings) << i;
        settings->closeButton->Click();
        Frames(5);
        ASSERT_EQ(Current(), completed) << i;
        EXPECT_EQ(fill->sprite(), "first") << i;
        EXPECT_EQ(percent->text(), "UNLOCKED") << i;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(Data::CurrentCharacter), 1);
    // The next completed level counts as a level of its own.
    Complete(4);
    EXPECT_EQ(fill->sprite(), "second");
    EXPECT_EQ(percent->text(), "%33");
    EXPECT_EQ(PlayerPrefs::GetInt(Data::CurrentCharacter), 1);
}

// A purchase on the upgrade panel beside the completed or game-over panel takes money from the
// store (through the game controller, as the upgrade buttons do); the money shown follows.
TEST_F(CompletedPanelFlowTest, TheMoneyShownFollowsAPurchase) {
    PlayerPrefs::SetFloat(Data::TotalCurrency, 1200);
    Complete(2);
    EXPECT_EQ(completed->collectableText->text(), "1.2K");
    controller->SetCollectable(-250);
    EXPECT_EQ(completed->collectableText->text(), "950");

    PlayerPrefs::SetFloat(Data::TotalCurrency, 1200);
    Play();
    PanelManager::ShowPanel<GameOverPanel>(false, true);
    EXPECT_EQ(gameOver->collectableText->text(), "1200");
    controller->SetCollectable(-250);
    EXPECT_EQ(gameOver->collectableText->text(), "950");
}

// A double click on NEXT: both presses are one level, and the second, landing on the next
// scene's start panel as it appears, does not start that level past its panel and its shop. A
// press after the double-click time does.
TEST_F(CompletedPanelFlowTest, ADoubleClickOnNextAdvancesOneLevelAndLeavesTheNextStartPanelUp) {
    Complete(5);
    int loads = 0;
    rm::Subscriptions listening;
    listening.Add(LevelCompletedPanel::OnNextLevelButtonPressed, [&] { ++loads; });
    completed->nextLevelButton->Click();
    completed->nextLevelButton->Click();
    listening.Reset();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(Data::Level), 6);

    // The next scene's start panel, shown a frame later; the second click's press lands on it.
    Frame();
    PanelManager::ShowPanel<StartPanel>(false, true);
    Frames(6);  // 0.1 s
    start->startGameButton->OnPointerDown(PointerEventData{});
    EXPECT_EQ(Current(), start);
    Frames(30);  // past the double-click time
    start->startGameButton->OnPointerDown(PointerEventData{});
    EXPECT_EQ(Current(), gameplay);
}

// The panel names the level it completed when it is set to.
TEST_F(CompletedPanelFlowTest, ThePanelNamesTheLevelWhenItShowsIt) {
    completed->activateShowLevelText = true;
    Complete(7);
    EXPECT_TRUE(completed->level->activeSelf());
    EXPECT_EQ(completed->levelText->text(), "Level 7");
}

}  // namespace
}  // namespace rm::test
