// The gameplay panel's stacking money counter and the XP bar.

#include "platform/core/scene_manager.h"
#include "platform/tween/ui_tweens.h"
#include "ui/test_canvas.h"

namespace {

using rm::PlayerPrefs;

class MoneyCounterTest : public rm::test::CanvasTest {
protected:
    MoneyCounterTest() {
        Build();
        Play();
    }
    void Collect(float amount) { gameplay->StackCollectableOnUI(coinPicture, amount, 1, true); }
    const std::string& CounterText() const { return gameplay->collectableCounterText->text(); }
    bool CounterShown() const { return gameplay->collectableCounter->activeSelf(); }
    static constexpr double kStep = 1.0 / 60.0;
    /// Runs frames until SECONDS of real time have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
};

TEST_F(MoneyCounterTest, QuickCollectionsAddUpAndBurstOnceASecondAfterTheLastPunch) {
    Collect(10);
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(CounterText(), "+10");
    Run(0.4);
    Collect(10);
    EXPECT_EQ(CounterText(), "+20");
    Run(0.4);
    Collect(10);
    EXPECT_EQ(CounterText(), "+30");
    // The last punch ends 0.2 s after the last collection; the wait is one second after that.
    Run(1.1);
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(Stored(), 0.f);
    Run(0.2);
    EXPECT_FALSE(CounterShown());
    EXPECT_EQ(CounterText(), "+0");
    EXPECT_EQ(CoinsInFlight(), 6);
    EXPECT_EQ(Stored(), 0.f);  // the coins are still on their way
    Run(0.8);
    EXPECT_EQ(Stored(), 30.f);
    Run(1.0);
    EXPECT_EQ(CoinsInFlight(), 0);
    Run(3);
    EXPECT_EQ(Stored(), 30.f);  // credited once
    EXPECT_EQ(gameplay->collectableText->text(), "30");
}

TEST_F(MoneyCounterTest, TheWaitIsInGameTimeTheBurstAndTheCreditInRealTime) {
    Collect(5);
    rm::Time::SetTimeScale(0);
    Run(3);
    EXPECT_TRUE(CounterShown());  // the wait stands still with the game
    EXPECT_EQ(Stored(), 0.f);
    rm::Time::SetTimeScale(1);
    Run(1.25);
    EXPECT_FALSE(CounterShown());
    rm::Time::SetTimeScale(0);  // the burst has begun: it ends and pays with the game stopped
    Run(0.8);
    EXPECT_EQ(Stored(), 5.f);
    Run(0.5);
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(MoneyCounterTest, ACollectionAfterTheBurstStartsAgainFromZero) {
    Collect(10);
    Run(1.3);
    ASSERT_FALSE(CounterShown());
    Collect(4);
    EXPECT_EQ(CounterText(), "+4");
    Run(3);
    EXPECT_EQ(Stored(), 14.f);
}

// A collection whose punch is still running when the wait of the one before ends is shown in
// the sum that bursts; its own punch must not credit it a second time.
TEST_F(MoneyCounterTest, ACollectionDuringTheLastMomentOfTheWaitIsCreditedOnce) {
    Collect(10);
    Run(1.1);  // punch over at 0.2 s, burst due at 1.2 s
    Collect(10);
    EXPECT_EQ(CounterText(), "+20");
    Run(0.15);  // the burst came before this collection's punch ended
    EXPECT_FALSE(CounterShown());
    Run(3);
    EXPECT_EQ(Stored(), 20.f);
    EXPECT_FALSE(CounterShown());
}

// Whatever takes the gameplay panel away before the burst, what the counter shows is stored at
// once and nothing more comes later.
enum class Cut { Pause, PauseAndContinue, SettingsFromThePause, LevelEnd, SceneLoad };
struct Interruption {
    const char* name;
    double after;  // seconds after the collection: in the punch, or in the wait
    Cut cut;
};
void PrintTo(const Interruption& i, std::ostream* os) { *os << i.name; }

class CounterInterruptedTest : public MoneyCounterTest, public ::testing::WithParamInterface<Interruption> {
protected:
    void Interrupt(Cut cut) {
        switch (cut) {
            case Cut::Pause: gameplay->pauseButton->Click(); break;
            case Cut::PauseAndContinue:
                gameplay->pauseButton->Click();
                pause->tapToContinue->Click();
                break;
            case Cut::SettingsFromThePause:
                gameplay->pauseButton->Click();
                pause->settingsButton->Click();
                break;
            case Cut::LevelEnd: PanelManager::ShowPanel<LevelCompletedPanel>(false, true); break;
            case Cut::SceneLoad:
                rm::SceneManager::SetBuild({{"Level 1", nullptr}});
                rm::SceneManager::LoadScene("Level 1");
                Frame();
                gameplay = nullptr;  // gone with its scene
                break;
        }
    }
};

TEST_P(CounterInterruptedTest, CreditsWhatItShows) {
    Collect(7);
    Collect(5);
    Run(GetParam().after);
    Interrupt(GetParam().cut);
    EXPECT_EQ(Stored(), 12.f);
    Run(4);
    EXPECT_EQ(Stored(), 12.f);
    if (gameplay) {
        EXPECT_EQ(CoinsInFlight(), 0);
        EXPECT_FALSE(gameplay->collectableCounter->activeSelf());
        EXPECT_EQ(CounterText(), "+0");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterInterruptedTest, ::testing::Values(
    Interruption{"PauseInThePunch", 0.1, Cut::Pause},
    Interruption{"PauseInTheWait", 0.6, Cut::Pause},
    Interruption{"PauseAndContinue", 0.6, Cut::PauseAndContinue},
    Interruption{"SettingsFromThePause", 0.6, Cut::SettingsFromThePause},
    Interruption{"LevelEnd", 0.9, Cut::LevelEnd},
    Interruption{"SceneLoadInThePunch", 0.1, Cut::SceneLoad},
    Interruption{"SceneLoadInTheWait", 0.9, Cut::SceneLoad}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyCounterTest, ACounterStartedAfterContinuingBurstsAsUsual) {
    Collect(3);
    Run(0.5);
    gameplay->pauseButton->Click();
    pause->tapToContinue->Click();
    ASSERT_EQ(Stored(), 3.f);
    Collect(2);
    EXPECT_EQ(CounterText(), "+2");
    Run(1.3);
    EXPECT_FALSE(CounterShown());
    Run(1);
    EXPECT_EQ(Stored(), 5.f);
}

// The XP bar: a smaller value than shown means a new gun, so the bar fills up before it starts over.
TEST_F(MoneyCounterTest, XPBarWrapsAtANewGunAndOtherwiseMovesStraight) {
    struct Case {
        float from, to;
        bool wraps;
    };
    const Case cases[] = {{0.9f, 0.2f, true}, {0.2f, 0.6f, false}, {0.6f, 0.6f, false}, {0.6f, 0.f, true}};
    for (const Case& c : cases) {
        xpFill->SetFillAmount(c.from);
        gameplay->SetXPSlider(c.to);
        EXPECT_TRUE(gameplay->secondSlider->activeSelf());
        Run(0.2);
        const float mid = xpFill->fillAmount();
        if (c.wraps) {
            EXPECT_GT(mid, c.from) << c.from << " -> " << c.to;  // up towards the full bar first
        } else {
            EXPECT_GE(mid, c.from) << c.from << " -> " << c.to;
            EXPECT_LE(mid, c.to) << c.from << " -> " << c.to;
        }
        Run(0.25);
        EXPECT_FLOAT_EQ(xpFill->fillAmount(), c.to) << c.from << " -> " << c.to;
    }
}

TEST_F(MoneyCounterTest, AnXPPictureStopsTheBarWhereItStandsUntilItArrives) {
    xpFill->SetFillAmount(0.2f);
    gameplay->SetXPSlider(0.6f);
    Run(0.2);
    const float stood = xpFill->fillAmount();
    gameplay->SlideXPImageOnScreen({0, 0, 0}, coinPicture, 0.25f);
    Run(0.15);
    EXPECT_FLOAT_EQ(xpFill->fillAmount(), stood);
}

// An XP picture flies from where the XP was caught to the bar, and counts when it lands.
TEST_F(MoneyCounterTest, AnXPPictureFliesToTheBarAndCountsWhenItLands) {
    const float xp = controller->additionalXP;
    gameplay->SlideXPImageOnScreen({0, 0, 0}, coinPicture, 0.25f);
    Run(0.1);
    EXPECT_EQ(CoinsInFlight(), 1);
    EXPECT_FLOAT_EQ(controller->additionalXP, xp);
    Run(0.3);
    EXPECT_EQ(CoinsInFlight(), 0);
    EXPECT_FLOAT_EQ(controller->additionalXP, xp + 1);
}

// A coin caught in the world (not stacked on the counter) joins the level's earnings once its
// picture has flown, half a second on; one that is saved goes to the store instead.
TEST_F(MoneyCounterTest, ACoinCaughtInTheWorldJoinsTheLevelsEarningsAsItsPictureLands) {
    Play();
    controller->moneyCollectSelection = MoneyCollectSelection::onGameObject;
    earned.Value = 3;
    rm::GameObject* coin = rm::GameObject::Create("Coin");
    controller->Collect(*coin, 5, false, true);
    Run(0.3);
    EXPECT_FLOAT_EQ(earned.Value, 3);
    Run(0.3);
    EXPECT_FLOAT_EQ(earned.Value, 8);
    EXPECT_FLOAT_EQ(Stored(), 0);
}

}  // namespace
