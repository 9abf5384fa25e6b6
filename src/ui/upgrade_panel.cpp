/*
 * Keeps a set of upgrade buttons in step with the side panels. Initialize subscribes to the events
 * of the flagged panels and collects the buttons under the first child. A shown event then leads
 * to Show, which switches all the collected buttons off and lets SelectButtons switch on those
 * that fit, while a hidden event leads to Hide. OnDestroy ends the subscriptions, whose callbacks
 * hold this.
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
// A panel that GetPanel does not find counts as not up.
template <class P>
bool IsUp() {
    P* panel = PanelManager::GetPanel<P>();
    return panel && panel->gameObject().activeSelf();
}
}  // namespace

// What was subscribed is remembered: flags changed while the panel runs must not leave a listener
// behind on a panel that is gone, nor add a second one.
void UpgradePanel::Subscribe(bool add) {
    // Removal goes by the remembered flags. If the flags change from startPanel to gamePlayPanel
    // between two calls, the start panel's events are still the ones let go.
    const int panels = add ? upgradePanelShownPanels : subscribedPanels_;
    if (add) Subscribe(false);  // set up again: never twice on one event
    // One helper serves both directions, so adding and removing cover the same pairs of events.
    auto follow = [this, add](rm::Event<>& shown, rm::Event<>& hidden) {
        if (add) {
            shown.Add(this, [this] { Show(); });
            hidden.Add(this, [this] { Hide(); });
        } else {
            shown.Remove(this);
            hidden.Remove(this);
        }
    };
    if (panels & startPanel) follow(StartPanel::OnStartPanelShown, StartPanel::OnStartPanelHide);
    if (panels & gamePlayPanel) follow(GamePlayPanel::OnGamePlayPanelShown, GamePlayPanel::OnGamePlayPanelHide);
    if (panels & gameOverPanel) follow(GameOverPanel::onGameOverPanelShown, GameOverPanel::onGameOverPanelHide);
    if (panels & levelCompletedPanel)
        follow(LevelCompletedPanel::OnLevelCompletedPanelShown, LevelCompletedPanel::OnLevelCompletedPanelHide);
    subscribedPanels_ = add ? panels : 0;
}

void UpgradePanel::Initialize() {
    Subscribe(true);
    upgradeButtons.clear();
    // Children without an UpgradeButtonController stay out of the list, so this panel never
    // switches them on or off.
    if (rm::GameObject* container = gameObject().GetChild(0))
        for (const auto& child : container->children())
            if (child->GetComponent<UpgradeButtonController>()) upgradeButtons.push_back(child.get());
    for (const auto& b : upgradeButtons)
        if (rm::GameObject* o = b.get()) o->SetActive(false);
    SelectButtons();
}

void UpgradePanel::OnDestroy() { Subscribe(false); }

void UpgradePanel::Show() {
    Panel::Show();
    for (const auto& b : upgradeButtons)
        if (rm::GameObject* o = b.get()) o->SetActive(false);
    SelectButtons();
}

void UpgradePanel::Hide() { Panel::Hide(); }

// Only switches buttons on, so callers switch them all off first. It looks at which side panels
// are active at the moment of the call, so a side panel must already be active when its shown
// event arrives.
void UpgradePanel::SelectButtons() {
    const bool start = IsUp<StartPanel>(), play = IsUp<GamePlayPanel>(), over = IsUp<GameOverPanel>(),
               done = IsUp<LevelCompletedPanel>();
    for (const auto& ref : upgradeButtons) {
        rm::GameObject* o = ref.get();
        UpgradeButtonController* b = o ? o->GetComponent<UpgradeButtonController>() : nullptr;
        if (!b) continue;
        const int flags = b->upgradeButtonShownPanels;
        // The flags are bits: a button flagged for both start and game over shows when either
        // panel is up.
        const bool show = (start && (flags & startPanel)) || (play && (flags & gamePlayPanel)) ||
                          (over && (flags & gameOverPanel)) || (done && (flags & levelCompletedPanel));
        if (show) o->SetActive(true);
    }
}
