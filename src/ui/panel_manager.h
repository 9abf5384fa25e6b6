#pragma once
// PanelManager: knows every panel of the scene, sets them up on the first frame, keeps the
// current one and a history to step back through (settings and pause return where they came
// from). The current panel is the game's state: the level is in play while the gameplay panel is
// current.

#include <stack>
#include <vector>

#include "foundation/singleton.h"
#include "platform/core/component_cast.h"
#include "platform/core/event.h"
#include "ui/panel.h"

class PanelManager : public Singleton<PanelManager> {
    RM_COMPONENT(PanelManager)
public:
    /// Raised once, at the end of the first-frame set-up.
    inline static rm::Event<> OnPanelsInitialized;

    // Editor-set.
    rm::Ref<Panel> _startingPanel;
    std::vector<rm::Ref<Panel>> _panels;

    // Run-time.
    rm::Ref<Panel> _currentPanel;
    std::stack<rm::Ref<Panel>> _history;

    void Start() override;
    void OnApplicationPause(bool pauseStatus) override;

    /// The first registered panel that is a T, or null.
    template <class T>
    static T* GetPanel();
    /// True when the current panel is a T.
    template <class T>
    static bool IsPanelActive();
    /// Runs the show step with every registered panel that is a T, in list order.
    template <class T>
    static void ShowPanel(bool pushToStack, bool closeCurrentPanel);
    static void ShowPanel(Panel* panel, bool pushToStack, bool closeCurrentPanel);
    /// Back step: shows the panel on top of the history, closing the current one.
    static void ShowLastPanelOnHistory();

private:
    void ShowStep(Panel& panel, bool pushToStack, bool closeCurrentPanel);
};

template <class T>
T* PanelManager::GetPanel() {
    PanelManager* manager = instance.get();
    if (!manager) return nullptr;
    for (const auto& ref : manager->_panels)
        if (auto* panel = rm::ComponentCast<T>(ref.get())) return panel;
    return nullptr;
}

template <class T>
bool PanelManager::IsPanelActive() {
    PanelManager* manager = instance.get();
    return manager && rm::ComponentCast<T>(manager->_currentPanel.get()) != nullptr;
}

template <class T>
void PanelManager::ShowPanel(bool pushToStack, bool closeCurrentPanel) {
    PanelManager* manager = instance.get();
    if (!manager) return;
    // A copy: a panel's Show may not change the list, but it must not invalidate the walk.
    const std::vector<rm::Ref<Panel>> panels = manager->_panels;
    for (const auto& ref : panels)
        if (auto* panel = rm::ComponentCast<T>(ref.get())) manager->ShowStep(*panel, pushToStack, closeCurrentPanel);
}
