#include "ui/panel_manager.h"

#include "foundation/data.h"
#include "platform/core/time.h"
#include "platform/prefs/prefs_extensions.h"
#include "ui/gameplay_panel.h"
#include "ui/pause_panel.h"

void PanelManager::Start() {
    const std::vector<rm::Ref<Panel>> panels = _panels;
    for (const auto& ref : panels) {
        if (Panel* panel = ref.get()) {
            panel->Initialize();
            panel->Hide();
        }
    }
    if (Panel* starting = _startingPanel.get()) ShowStep(*starting, false, false);
    OnPanelsInitialized.Raise();
}

void PanelManager::ShowPanel(Panel* panel, bool pushToStack, bool closeCurrentPanel) {
    PanelManager* manager = instance.get();
    if (!manager || !panel) return;
    manager->ShowStep(*panel, pushToStack, closeCurrentPanel);
}

void PanelManager::ShowLastPanelOnHistory() {
    PanelManager* manager = instance.get();
    if (!manager) return;
    // Panels of the history may have been destroyed since; they are skipped.
    while (!manager->_history.empty()) {
        rm::Ref<Panel> top = manager->_history.top();
        manager->_history.pop();
        if (Panel* panel = top.get()) {
            manager->ShowStep(*panel, false, true);
            return;
        }
    }
}

void PanelManager::ShowStep(Panel& panel, bool pushToStack, bool closeCurrentPanel) {
    rm::Ref<Panel> target = &panel;
    if (Panel* current = _currentPanel.get()) {
        if (pushToStack) _history.push(_currentPanel);
        if (closeCurrentPanel) current->Hide();
    }
    if (Panel* shown = target.get()) {
        shown->Show();
        _currentPanel = target;
    }
}

void PanelManager::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus || !IsPanelActive<GamePlayPanel>()) return;
    // A scene that starts in play meets the system's tracking prompt first: that first trip to
    // the background is the prompt, not the player leaving, so it does not pause.
    if (!rm::PrefsExtensions::GetBool(Data::AppTrackingTransparencyShown, false) &&
        _startingPanel.get() == GetPanel<GamePlayPanel>()) {
        rm::PrefsExtensions::SetBool(Data::AppTrackingTransparencyShown, true);
        return;
    }
    if (rm::Time::timeScale() != 0) ShowPanel<PausePanel>(true, true);
}
