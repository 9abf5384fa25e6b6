#pragma once
// Panel: one full-screen layer of the UI canvas. Showing activates its object, hiding deactivates
// it, so a panel's OnEnable/OnDisable run inside Show/Hide. The panel manager initialises every
// panel once on the first frame. A panel may ignore presses for a moment after it appears
// (ignorePressesFor): quick taps meant for what was there before it, a buy button or the last
// level's next button, must not press the new panel's buttons for the player.

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"

class Panel : public rm::Behaviour {
public:
    /// The side panels, as flags an overlay can combine to follow several of them.
    enum SidePanels : int32_t {
        startPanel = 1,
        gamePlayPanel = 2,
        levelCompletedPanel = 4,
        gameOverPanel = 8,
    };

    /// Seconds of real time a panel that has just appeared ignores presses on its buttons (0:
    /// none). Set by content, per level scene.
    float ignorePressesFor = 0;

    /// One-time set-up: button listeners and event subscriptions (kept in subscriptions_).
    virtual void Initialize() = 0;
    virtual void Hide();
    virtual void Show();

    /// Shown less than ignorePressesFor ago: a press now was meant for what was there before.
    bool JustShown() const;

protected:
    rm::Subscriptions subscriptions_;  // what the panel listens to; let go with it

private:
    double shownAt_ = -1e9;  // real time of the last Show
};

/// Main panels with no behaviour of their own.
class MainMenuPanel : public Panel {
    RM_COMPONENT(MainMenuPanel)
public:
    void Initialize() override {}
};

class SettingsMenuPanel : public Panel {
    RM_COMPONENT(SettingsMenuPanel)
public:
    void Initialize() override {}
};

class PopUpPanel : public Panel {
    RM_COMPONENT(PopUpPanel)
public:
    void Initialize() override {}
};
