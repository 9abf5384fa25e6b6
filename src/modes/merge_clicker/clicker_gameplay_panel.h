#pragma once
// ClickerGamePlayPanel: the merge-clicker's gameplay panel. Besides the shared gameplay panel's
// money counter, level bar, pause and retry (its "hud", which it shows and hides with itself), it
// has a button over the whole screen: every press speeds the balls up. The buy buttons lie on it,
// above that button, so a press on them buys and does not tap.

#include "ui/gameplay_panel.h"

class ClickerGamePlayPanel : public GamePlayPanel {
    RM_COMPONENT(ClickerGamePlayPanel)
public:
    // Editor-set.
    rm::Ref<rm::Button> screenPressButton;
    rm::Ref<rm::GameObject> hud;  // the shared gameplay layer this panel's counters live on

    void Initialize() override;
    void Show() override;
    void Hide() override;
};
