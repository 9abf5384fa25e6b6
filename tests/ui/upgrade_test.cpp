/*
 * Tests the upgrade buttons and the overlay that holds them: how a price is worked out, what a
 * purchase changes, and which side panel brings up which button. The constructor describes two
 * upgrades, one priced by formula and one by a short table, and Build places a button for each
 * inside an overlay that follows the given panel flags. Money and upgrade levels live in
 * PlayerPrefs, so tests store them before Build, or call CheckAvailability after a later change.
 * The last test counts handlers on the static panel events to see that the overlay releases them.
 */
#include <gtest/gtest.h>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"
#include "ui/upgrade_button_controller.h"
#include "ui/upgrade_panel.h"

namespace {

using rm::PlayerPrefs;

class UpgradeTest : public rm::test::EngineTest {
protected:
    // FireRate has no price table here and uses the formula alone. Range has a table of one entry,
    // so level 1 costs 300 and level 2 already falls to the formula.
    UpgradeTest() {
        PlayerPrefs::DeleteAll();
        fireRate.UpgradeName = "FireRate";
        fireRate.InitialPrice = 100;
        fireRate.increasePerLevel = 50;
        fireRate.increaseOfIncrease = 10;
        range.UpgradeName = "Range";
        range.upgradePrices = {300};
        range.UpgradeMaxLevel = 2;
    }
    ~UpgradeTest() override { PlayerPrefs::DeleteAll(); }

    UpgradeButtonController& AddButton(rm::GameObject& container, const char* name, UpgradeVariable& upgrade,
                                       int flags) {
        rm::GameObject* o = rm::GameObject::Create(name, &container.transform());
        o->AddComponent<rm::Button>();
        auto& b = o->AddComponent<UpgradeButtonController>();
        // The labels are assigned below, but the controller's button field is not; the rm::Button
        // is added to the object before the controller.
        b.upgradeVar = &upgrade;
        b.upgradeButtonShownPanels = flags;
        for (const char* part : {"Name", "Level", "Price"}) {
            auto& text = rm::GameObject::Create(part, &o->transform())->AddComponent<rm::Text>();
            // Parts are told apart by their first letter, and whatever is neither N nor L becomes
            // the price, so a new part needs its own letter and branch.
            if (part[0] == 'N') b.buttonNameLabel = &text;
            else if (part[0] == 'L') b.buttonLevelText = &text;
            else b.buttonPriceText = &text;
        }
        return b;
    }
    // A scene of the four side panels and an upgrade overlay following FLAGS.
    void Build(int panelFlags, int fireFlags, int rangeFlags) {
        rm::GameObject* canvas = rm::GameObject::Create("Canvas");
        manager = &canvas->AddComponent<PanelManager>();
        // Registers a panel and hands it back with its own type, so start and panel can be
        // assigned without a cast.
        auto add = [&](auto* panel) { manager->_panels.push_back(panel); return panel; };
        start = add(&rm::GameObject::Create("Start", &canvas->transform())->AddComponent<StartPanel>());
        // These panels have no child objects wired; they serve as side panels to switch to and as
        // sources of the events the overlay follows.
        add(&rm::GameObject::Create("Play", &canvas->transform())->AddComponent<GamePlayPanel>());
        add(&rm::GameObject::Create("Over", &canvas->transform())->AddComponent<GameOverPanel>());
        add(&rm::GameObject::Create("Done", &canvas->transform())->AddComponent<LevelCompletedPanel>());
        rm::GameObject* overlay = rm::GameObject::Create("Upgrades", &canvas->transform());
        panel = add(&overlay->AddComponent<UpgradePanel>());
        panel->upgradePanelShownPanels = panelFlags;
        panel->enabledColor = rm::Color(0, 1, 0, 1);
        panel->disabledColor = rm::Color(0.5f, 0.5f, 0.5f, 1);
        rm::GameObject* container = rm::GameObject::Create("Buttons", &overlay->transform());
        fire = &AddButton(*container, "Fire", fireRate, fireFlags);
        rangeButton = &AddButton(*container, "Range", range, rangeFlags);
        // Buttons, labels and flags are all in place before the first frame, in which the start
        // panel opens and the overlay reacts to it.
        manager->_startingPanel = start;
        Frame();
    }

    UpgradeVariable fireRate, range;
    PanelManager* manager = nullptr;
    StartPanel* start = nullptr;
    UpgradePanel* panel = nullptr;
    UpgradeButtonController* fire = nullptr;
    UpgradeButtonController* rangeButton = nullptr;
};

TEST_F(UpgradeTest, PricesComeFromTheTableThenFromTheFormula) {
    Build(Panel::startPanel, Panel::startPanel, Panel::startPanel);
    // The step starts at increasePerLevel and grows by increaseOfIncrease: 50, 60, 70, 80. Level 3
    // thus costs 100 + 50 + 60 = 210 and level 5 costs 360.
    const float formula[] = {100, 150, 210, 280, 360};
    for (int level = 1; level <= 5; ++level) EXPECT_FLOAT_EQ(fire->CalculateCurrentPrice(level), formula[level - 1]);
    // Changed after Build, so CheckAvailability has to work the price out again. Level 2 adds one
    // step, 10 + 5 = 15, and the table's 300 plays no part.
    range.InitialPrice = 10;
    range.increasePerLevel = 5;
    PlayerPrefs::SetInt("RangeLevel", 2);  // beyond the one-entry table: the formula from InitialPrice
    rangeButton->CheckAvailability();
    EXPECT_FLOAT_EQ(rangeButton->currentPrice(), 15);
}

TEST_F(UpgradeTest, ExactMoneyEnablesAndABuyUpdatesEveryButton) {
    PlayerPrefs::SetFloat(Data::TotalCurrency, 400);
    Build(Panel::startPanel, Panel::startPanel, Panel::startPanel);
    EXPECT_TRUE(fire->button->interactable());
    EXPECT_EQ(fire->buttonPriceText->text(), "100");
    EXPECT_TRUE(rangeButton->button->interactable());  // 400 >= 300
    // The purchase takes 100 from 400 and moves the level from 1, the value with nothing stored,
    // to 2. No frame runs before the checks, so both buttons must update within the click.
    fire->button->Click();
    EXPECT_EQ(PlayerPrefs::GetFloat(Data::TotalCurrency), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("FireRateLevel"), 2);
    EXPECT_EQ(fire->buttonLevelText->text(), "LEVEL 2");
    EXPECT_EQ(fire->buttonPriceText->text(), "150");
    EXPECT_TRUE(rangeButton->button->interactable());  // exactly 300
    // The second purchase costs 150 and leaves 150, less than Range's 300, so a click on one
    // button disables the other.
    fire->button->Click();
    EXPECT_FALSE(rangeButton->button->interactable());  // 150 left
    EXPECT_EQ(rangeButton->buttonLevelText->color(), rm::Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(UpgradeTest, PastTheMaximumLevelTheButtonShowsMax) {
    PlayerPrefs::SetInt("RangeLevel", 2);
    PlayerPrefs::SetFloat(Data::TotalCurrency, 1e6f);
    Build(Panel::startPanel, Panel::startPanel, Panel::startPanel);
    EXPECT_TRUE(rangeButton->button->interactable());  // level 2 of 2 can still be bought
    // Buying at level 2 goes past UpgradeMaxLevel. Money is plentiful, so the button is disabled
    // by the level and not by the price.
    rangeButton->button->Click();
    EXPECT_EQ(rangeButton->buttonLevelText->text(), "MAX");
    EXPECT_FALSE(rangeButton->button->interactable());
    EXPECT_FALSE(rangeButton->buttonPriceText->gameObject().activeSelf());
}

TEST_F(UpgradeTest, TheOverlayShowsOnlyTheButtonsFlaggedForTheSidePanelUp) {
    // The overlay follows two side panels while each button follows one of them, so the same
    // overlay must swap its buttons as the panels change.
    Build(Panel::startPanel | Panel::levelCompletedPanel, Panel::startPanel, Panel::levelCompletedPanel);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(fire->gameObject().activeSelf());
    EXPECT_FALSE(rangeButton->gameObject().activeSelf());
    PanelManager::ShowPanel<GamePlayPanel>(false, true);  // not flagged: the overlay hides
    EXPECT_FALSE(panel->gameObject().activeSelf());
    PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_FALSE(fire->gameObject().activeSelf());
    EXPECT_TRUE(rangeButton->gameObject().activeSelf());
}

// The overlay lets go of exactly the events it followed, whatever its flags say by the time it
// goes away; a panel set up again follows only its new flags.
TEST_F(UpgradeTest, TheOverlayLeavesNoListenerBehindWhenItsFlagsChange) {
    const int all = Panel::startPanel | Panel::gamePlayPanel | Panel::gameOverPanel | Panel::levelCompletedPanel;
    struct Case {
        int atStart, later;
    } const cases[] = {{Panel::startPanel, 0}, {Panel::startPanel, Panel::gamePlayPanel}, {all, Panel::startPanel},
                       {Panel::gameOverPanel | Panel::levelCompletedPanel, all}};
    // The events are static and may have other handlers, so the test compares totals before and
    // after instead of expecting fixed numbers.
    const auto listening = [] {  // handlers on the eight events the overlay can follow
        return StartPanel::OnStartPanelShown.Count() + StartPanel::OnStartPanelHide.Count() +
               GamePlayPanel::OnGamePlayPanelShown.Count() + GamePlayPanel::OnGamePlayPanelHide.Count() +
               GameOverPanel::onGameOverPanelShown.Count() + GameOverPanel::onGameOverPanelHide.Count() +
               LevelCompletedPanel::OnLevelCompletedPanelShown.Count() +
               LevelCompletedPanel::OnLevelCompletedPanelHide.Count();
    };
    for (const Case& c : cases) {
        const std::size_t before = listening();
        Build(c.atStart, Panel::startPanel, Panel::startPanel);
        // Each flagged side panel accounts for two handlers, shown and hidden. Taking those away
        // leaves the ones that do not belong to the overlay: with all four flags set, 8 are
        // subtracted.
        const std::size_t others = listening() - 2 * __builtin_popcount(c.atStart);
        panel->upgradePanelShownPanels = c.later;
        // Going from all four flags to the start panel must bring the overlay's share from 8 down
        // to 2; handlers kept from the first setup would raise the total.
        panel->Initialize();  // follows the new flags only, each event once
        EXPECT_EQ(listening(), others + 2 * __builtin_popcount(c.later)) << c.atStart << " then " << c.later;
        // The flags now disagree with what is followed, so a release that went by the flags would
        // miss handlers or look for ones never added.
        panel->upgradePanelShownPanels = c.atStart;  // and changed again before it goes
        rm::Destroy(&manager->gameObject());
        // The frame carries out the requested destruction, so the count is taken after it. The
        // fixture's panel pointers must not be used again until the next Build replaces them.
        Frame();
        EXPECT_EQ(listening(), before) << c.atStart << " then " << c.later;
        StartPanel::OnStartPanelShown.Raise();  // reaches no panel that is gone
        GameOverPanel::onGameOverPanelHide.Raise();
    }
}

}  // namespace
