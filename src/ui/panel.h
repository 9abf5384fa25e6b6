#pragma once
// Panel: one full-screen layer of the UI canvas. Showing activates its object, hiding deactivates
// it, so a panel's OnEnable/OnDisable run inside Show/Hide. The panel manager initialises every
// panel once on the first frame.

#include <cstdint>

#include "platform/core/behaviour.h"

class Panel : public rm::Behaviour {
public:
    /// The side panels, as flags an overlay can combine to follow several of them.
    enum SidePanels : int32_t {
        startPanel = 1,
        gamePlayPanel = 2,
        levelCompletedPanel = 4,
        gameOverPanel = 8,
    };

    /// One-time set-up: button listeners and event subscriptions.
    virtual void Initialize() = 0;
    virtual void Hide();
    virtual void Show();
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
