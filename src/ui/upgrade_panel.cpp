/*
 * Turns an overlay and its buttons on and off as other panels come and go. Initialize subscribes
 * to the panels named in the flags and gathers the buttons; after that the shown and hidden events
 * call Show and Hide. Initialize and Show both switch the buttons off first and then let
 * SelectButtons switch on those whose flags match a panel that is up.
 */
#include "ui/upgrade_panel.h"

#include "platform/core/game_object.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"
#include "ui/upgrade_button_controller.h"

namespace {
template <class P>
bool IsUp() {
    // A panel the manager does not return counts as down. activeSelf reads the panel's own flag,
    // whatever the state of its parents.
    P* panel = PanelManager::GetPanel<P>();
    return panel && panel->gameObject().activeSelf();
}
}  // namespace

// Set up again, the panel follows its new flags only, never twice on one event.
void UpgradePanel::Subscribe() {
    subscriptions_.Reset();
    const int panels = upgradePanelShownPanels;
    auto follow = [this](rm::Event<>& shown, rm::Event<>& hidden) {
        subscriptions_.Add(shown, [this] { Show(); });
        subscriptions_.Add(hidden, [this] { Hide(); });
    };
    if (panels & startPanel) follow(StartPanel::OnStartPanelShown, StartPanel::OnStartPanelHide);
    if (panels & gamePlayPanel) follow(GamePlayPanel::OnGamePlayPanelShown, GamePlayPanel::OnGamePlayPanelHide);
    if (panels & gameOverPanel) follow(GameOverPanel::onGameOverPanelShown, GameOverPanel::onGameOverPanelHide);
    if (panels & levelCompletedPanel)
        follow(LevelCompletedPanel::OnLevelCompletedPanelShown, LevelCompletedPanel::OnLevelCompletedPanelHide);
}

void UpgradePanel::Initialize() {
    Subscribe();
    // Cleared so that a second Initialize does not list the same buttons twice.
    upgradeButtons.clear();
    if (rm::GameObject* container = gameObject().GetChild(0))
        for (const auto& child : container->children())
            if (child->GetComponent<UpgradeButtonController>()) upgradeButtons.push_back(child.get());
    for (const auto& b : upgradeButtons)
        if (rm::GameObject* o = b.get()) o->SetActive(false);
    SelectButtons();
}

void UpgradePanel::Show() {
    Panel::Show();
    // SelectButtons switches buttons on but not off, so those left from the previous panel must go
    // first.
    for (const auto& b : upgradeButtons)
        if (rm::GameObject* o = b.get()) o->SetActive(false);
    SelectButtons();
}

void UpgradePanel::Hide() { Panel::Hide(); }

void UpgradePanel::SelectButtons() {
    const bool start = IsUp<StartPanel>(), play = IsUp<GamePlayPanel>(), over = IsUp<GameOverPanel>(),
               done = IsUp<LevelCompletedPanel>();
    for (const auto& ref : upgradeButtons) {
        rm::GameObject* o = ref.get();
        UpgradeButtonController* b = o ? o->GetComponent<UpgradeButtonController>() : nullptr;
        if (!b) continue;
        const int flags = b->upgradeButtonShownPanels;
        // One match is enough: a button flagged for the start and game over panels shows when
        // either is up.
        const bool show = (start && (flags & startPanel)) || (play && (flags & gamePlayPanel)) ||
                          (over && (flags & gameOverPanel)) || (done && (flags & levelCompletedPanel));
        if (show) o->SetActive(true);
    }
}
