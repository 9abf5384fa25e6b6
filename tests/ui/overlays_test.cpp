// The pieces drawn over the panels: the tutorial hint, the recording hand and the level slider.

#include "platform/core/engine.h"
#include "ui/level_slider_controller.h"
#include "ui/test_canvas.h"

namespace {

using rm::PlayerPrefs;
using rm::Time;

class OverlaysTest : public rm::test::CanvasTest {
protected:
    // Run turns seconds into whole frames of this length and rounds to the nearest, so 0.15 s
    // becomes 9 frames.
    static constexpr double kStep = 1.0 / 60.0;
    /// Runs frames until SECONDS of real time have passed.
    void Run(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }
    bool HintShown() const { return tutorial->gameObject().activeSelf(); }
};

// --- tutorial hint ---

TEST_F(OverlaysTest, TheHintSlowsTheGameAndClosesAfterSevenAndAHalfSecondsOfRealTime) {
    Build();
    Play();
    tutorial->ShowPanel("SlideLeft");
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Time::timeScale(), 0.1f);
    const double gameStart = Time::time();
    Run(7.4);
    EXPECT_TRUE(HintShown());
    EXPECT_NEAR(Time::time() - gameStart, 0.74, 0.01);  // the game crawls meanwhile
    // This brings the total to 7.55 s, just past the closing time of 7.5 s.
    Run(0.15);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Current(), gameplay);  // the gameplay panel stayed current
}

// Each case starts with the played flag cleared, shows one hint and then asks for a left-hand one.
// After a left-hand hint the flag stays 0 and the second request shows. After a right-hand or
// upward one the flag is 1 and the second request is ignored.
TEST_F(OverlaysTest, TheRightHandHintIsTheLastOne) {
    struct Case {
        const char* text;
        bool left;
        int played;
    };
    const Case cases[] = {{"SlideLeft", true, 0}, {"SlideRight", false, 1}, {"SlideUp", false, 1}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt(Data::TutorialPlayed, 0);
        Build();
        Play();
        // A right-hand hint asks for the way back to the magnet: it shows in gun control.
        controller->isMagnetControlling = c.left;
        controller->ShowTutorialPanel(c.text);
        EXPECT_TRUE(HintShown()) << c.text;
        EXPECT_EQ(tutorial->slideLeftText->activeSelf(), c.left) << c.text;
        EXPECT_EQ(tutorial->slideRightText->activeSelf(), !c.left) << c.text;
        EXPECT_EQ(PlayerPrefs::GetInt(Data::TutorialPlayed, 0), c.played) << c.text;
        // The first hint must be closed here, or the check below would see it still open and take
        // it for the second.
        tutorial->ContinueClicked();
        // The left-hand hint is asked for in magnet control, so that only the played flag can hold
        // it back.
        controller->isMagnetControlling = true;
        controller->ShowTutorialPanel("SlideLeft");
        EXPECT_EQ(HintShown(), c.played == 0) << "after " << c.text;
        tutorial->ContinueClicked();
        // The next round builds a whole new scene. The old roots are destroyed and a frame is run
        // first, so that two controllers or canvases never stand side by side.
        for (rm::GameObject* root : {&controller->gameObject(), canvas, coinPicture}) rm::Destroy(root);
        Frame();
    }
}

TEST_F(OverlaysTest, ContinueClosesAtOnceAndTheLateRoutineLeavesTheTimeAlone) {
    Build();
    Play();
    tutorial->ShowPanel("SlideLeft");
    Run(1);
    tutorial->continueButton->GetComponent<rm::Button>()->Click();
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(Time::timeScale(), 1.f);
    // A scale of 0.5 is neither the slow motion's 0.1 nor the normal 1, so a late write by the
    // hint's routine would show. The run ends 9 s after the hint opened, well past its 7.5 s.
    Time::SetTimeScale(0.5f);
    Run(8);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(OverlaysTest, ASecondHintWithinTheTimeClosesWithTheFirstOnesRoutine) {
    Build();
    Play();
    tutorial->ShowPanel("SlideLeft");
    Run(3);
    // The second hint does not start the count afresh; if it did, it would stay up until 10.5 s.
    tutorial->ShowPanel("SlideLeft");
    Run(4.6);
    EXPECT_FALSE(HintShown());  // 7.6 s after the first, 4.6 s after the second
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(OverlaysTest, APauseDuringTheHintEndsTheSlowMotionButNotTheRealTimeClose) {
    Build();
    Play();
    tutorial->ShowPanel("SlideLeft");
    gameplay->pauseButton->Click();
    EXPECT_EQ(Time::timeScale(), 0.f);
    Run(2);
    pause->tapToContinue->Click();
    // Continuing sets full speed, not the 0.1 the hint had set, although the hint is still on
    // screen.
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(HintShown());
    // The 2 s spent in the pause count as well: 2 + 5.6 = 7.6 s, past the closing time.
    Run(5.6);
    EXPECT_FALSE(HintShown());
}

// --- recording hand ---

TEST_F(OverlaysTest, WithoutARecordingTheHandNeverShows) {
    Build();
    EXPECT_FALSE(recording->gameObject().activeSelf());
    Play();
    // A press is what brings up a hidden hand in a recording run, so it is tried here too.
    input.Press(100, 100);
    Frame();
    EXPECT_FALSE(recording->gameObject().activeSelf());
}

TEST_F(OverlaysTest, TheHandShowsAndHidesWithItsSidePanelsOnly) {
    // The flag has to be set before Build, which sets up the hand for the start panel.
    recordingRun = true;
    Build();  // flagged: start and gameplay
    EXPECT_TRUE(recording->gameObject().activeSelf());
    Play();
    EXPECT_TRUE(recording->gameObject().activeSelf());
    gameplay->pauseButton->Click();
    EXPECT_FALSE(recording->gameObject().activeSelf());
    pause->tapToContinue->Click();
    EXPECT_TRUE(recording->gameObject().activeSelf());
    PanelManager::ShowPanel<GameOverPanel>(false, true);
    EXPECT_FALSE(recording->gameObject().activeSelf());

    // The flagged panels are changed before a new scene is built. The start panel is not among
    // them now, so the hand begins hidden.
    recordingFlags = Panel::gameOverPanel | Panel::levelCompletedPanel;
    for (rm::GameObject* root : {&controller->gameObject(), canvas, coinPicture}) rm::Destroy(root);
    Frame();
    Build();
    EXPECT_FALSE(recording->gameObject().activeSelf());
    PanelManager::ShowPanel<LevelCompletedPanel>(false, true);
    EXPECT_TRUE(recording->gameObject().activeSelf());
    // Both panels are flagged, and the old one's hide comes before the new one's show. In the
    // opposite order the hand would end up hidden.
    PanelManager::ShowPanel<GameOverPanel>(false, true);
    EXPECT_TRUE(recording->gameObject().activeSelf());  // the completed panel hid it, game over showed it
}

TEST_F(OverlaysTest, TheHandFollowsThePointerAndPressesWithIt) {
    recordingRun = true;
    // In the first round the hand stays visible throughout; in the second it shows only while the
    // pointer is pressed.
    for (const bool always : {true, false}) {
        Build();
        recording->showHandAlways = always;
        rm::GameObject* hand = recording->imageObject.get();
        // The option is changed after Build, so the hand is put away by hand to give the second
        // round its resting state.
        if (!always) hand->SetActive(false);
        input.MoveTo(300, 500);
        Frame();
        if (always) {
            // The picture sits 40 to the right of the pointer and 60 below it: (300, 500) gives
            // (340, 440). The later positions use the same offset.
            EXPECT_EQ(hand->transform().position(), rm::Vec3(340, 440, 0));
        }
        EXPECT_EQ(hand->activeSelf(), always);

        input.Press(100, 200);
        Frame();
        EXPECT_TRUE(hand->activeSelf()) << always;
        EXPECT_EQ(hand->transform().position(), rm::Vec3(140, 140, 0)) << always;
        // The tap picture is used only when the hand is always visible. Otherwise its appearing
        // already marks the press, and the picture stays the same.
        EXPECT_EQ(handImage->sprite(), always ? "hand_tap" : "hand") << always;
        input.MoveTo(150, 260);
        Frame();
        EXPECT_EQ(hand->transform().position(), rm::Vec3(190, 200, 0)) << always;
        input.Release();
        Frame();
        EXPECT_EQ(hand->activeSelf(), always) << always;
        EXPECT_EQ(handImage->sprite(), "hand") << always;
        for (rm::GameObject* root : {&controller->gameObject(), canvas, coinPicture}) rm::Destroy(root);
        Frame();
    }
}

TEST_F(OverlaysTest, ADestroyedHandLeavesTheSidePanelsEvents) {
    recordingRun = true;
    // The shown event may have other listeners, so its count is compared with the one before
    // Build. The hide event is expected to have the hand as its single listener.
    const std::size_t before = StartPanel::OnStartPanelShown.Count();
    Build();
    EXPECT_EQ(StartPanel::OnStartPanelShown.Count(), before + 1);
    EXPECT_EQ(GamePlayPanel::OnGamePlayPanelHide.Count(), 1u);
    rm::Destroy(&recording->gameObject());
    // The hand leaves both events when it is really removed, so a frame runs before the counts are
    // read.
    Frame();
    EXPECT_EQ(StartPanel::OnStartPanelShown.Count(), before);
    EXPECT_EQ(GamePlayPanel::OnGamePlayPanelHide.Count(), 0u);
    Play();  // raises both events with the hand gone
    EXPECT_EQ(Current(), gameplay);
}

// --- level slider ---

class LevelSliderTest : public rm::test::EngineTest {
protected:
    LevelSliderTest() {
        PlayerPrefs::DeleteAll();
        rm::GameObject* bar = rm::GameObject::Create("LevelSlider");
        rm::GameObject* fillObject = rm::GameObject::Create("Fill", &bar->transform());
        fill = &fillObject->AddComponent<rm::Image>();
        current = rm::GameObject::Create("Current", &bar->transform());
        current->AddComponent<rm::Text>();
        next = rm::GameObject::Create("Next", &bar->transform());
        next->AddComponent<rm::Text>();
        // The slider is added once its children exist. It receives just the two text objects and
        // finds the fill image under the bar itself.
        slider = &bar->AddComponent<LevelSliderController>();
        slider->currentLevelText = current;
        slider->nextLevelText = next;
    }
    ~LevelSliderTest() override {
        // Both values are static and outlive the slider, so they are zeroed to keep one test's
        // progress out of the next.
        LevelSliderController::value = LevelSliderController::maxValue = 0;
        PlayerPrefs::DeleteAll();
    }
    rm::Image* fill = nullptr;
    rm::GameObject* current = nullptr;
    rm::GameObject* next = nullptr;
    LevelSliderController* slider = nullptr;
};

TEST_F(LevelSliderTest, FillsByValueOverMaxValueUpToAFullBar) {
    struct Case {
        float value, maxValue, fill;
    };
    // Ordinary values divide, as 2.5 / 10 = 0.25, and results outside 0 to 1 are clamped: 15 of 10
    // gives 1 and -2 of 10 gives 0. With a maximum of 0, any progress above zero gives a full bar
    // and none gives an empty one, so no invalid number reaches the fill.
    const Case cases[] = {
        {0, 0, 0}, {0, 10, 0}, {2.5f, 10, 0.25f}, {10, 10, 1}, {15, 10, 1}, {3, 0, 1}, {-2, 10, 0},
    };
    for (const Case& c : cases) {
        LevelSliderController::value = c.value;
        LevelSliderController::maxValue = c.maxValue;
        // The slider picks up the static values once a frame, so a change is not visible before
        // this.
        Frame();
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill) << c.value << " of " << c.maxValue;
    }
}

TEST_F(LevelSliderTest, ShowsTheCurrentAndTheNextLevelAndEmptiesWhenHiddenWithNoProgress) {
    PlayerPrefs::SetInt(Data::Level, 9);
    // The level was saved after the slider was made. Switching the object off and on makes it read
    // the level again.
    slider->gameObject().SetActive(false);
    slider->gameObject().SetActive(true);
    EXPECT_EQ(current->GetComponent<rm::Text>()->text(), "9");
    EXPECT_EQ(next->GetComponent<rm::Text>()->text(), "10");

    // The bar is first brought to one half, so that the empty bar at the end can come only from
    // the hide step.
    LevelSliderController::value = 5;
    LevelSliderController::maxValue = 10;
    Frame();
    LevelSliderController::value = 0;  // the level ended: no frame runs before the panel hides
    slider->gameObject().SetActive(false);
    EXPECT_EQ(fill->fillAmount(), 0.f);
}

}  // namespace
