/*
 * Shows one of two steering hints and slows the game to a tenth of its speed while it is up. The
 * button, the timer and CloseIfShown all end in ContinueClicked. That one method hides the panel
 * and sets the time scale back to 1, so the two stay paired.
 */
#include "ui/tutorial_panel_controller.h"

#include "foundation/data.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"

void TutorialPanelController::Initialize() {
    if (rm::GameObject* object = continueButton.get())
        if (auto* button = object->GetComponent<rm::Button>()) subscriptions_.Add(button->onClick, [this] { ContinueClicked(); });
}

void TutorialPanelController::ShowPanel(const std::string& panelText) {
    gameObject().SetActive(true);  // directly: the gameplay panel stays current
    const bool left = panelText == "SlideLeft";
    if (rm::GameObject* o = slideLeftText.get()) o->SetActive(left);
    if (rm::GameObject* o = slideRightText.get()) o->SetActive(!left);
    if (!left) rm::PlayerPrefs::SetInt(Data::TutorialPlayed, 1);  // written with the next save
    StartRoutine(CloseRoutine());
    rm::Time::SetTimeScale(0.1f);
}

rm::Routine TutorialPanelController::CloseRoutine() {
    // The wait must use real time: at a scale of 0.1, 7.5 seconds of game time would last 75
    // seconds.
    co_await rm::WaitForSecondsRealtime(7.5);
    if (gameObject().activeInHierarchy()) ContinueClicked();
}

void TutorialPanelController::ContinueClicked() {
    gameObject().SetActive(false);
    rm::Time::SetTimeScale(1);
}

void TutorialPanelController::CloseIfShown() {
    if (gameObject().activeSelf()) ContinueClicked();
}
