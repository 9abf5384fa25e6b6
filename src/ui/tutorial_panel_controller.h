#pragma once
// TutorialPanelController: the one-line steering hint shown the first times the magnet passes a
// hint trigger. The game runs in slow motion while it shows; it closes the moment the player
// makes the hand-over it asks for, on its button, or by itself after 7.5 seconds of real time.
// Once the slide-right hint has shown, no hint comes back.

#include <string>

#include "ui/panel.h"

namespace rm {
class Button;
}

class TutorialPanelController : public Panel {
    RM_COMPONENT(TutorialPanelController)
public:
    rm::Ref<rm::GameObject> continueButton;
    rm::Ref<rm::GameObject> slideLeftText;
    rm::Ref<rm::GameObject> slideRightText;

    void Initialize() override;
    /// Shows the hint PANELTEXT names: "SlideLeft", or the right-hand hint for anything else.
    void ShowPanel(const std::string& panelText);
    void ContinueClicked();
    /// Closes the hint and ends its slow motion, when it shows (the player did what it asks).
    void CloseIfShown();

private:
    rm::Routine CloseRoutine();
};
