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
    P* panel = PanelManager::GetPanel<P>();
    return panel && panel->gameObject().activeSelf();
}
}  // namespace

void UpgradePanel::Subscribe(bool add) {
    auto follow = [this, add](rm::Event<>& shown, rm::Event<>& hidden) {
        if (add) {
            shown.Add(this, [this] { Show(); });
            hidden.Add(this, [this] { Hide(); });
        } else {
            shown.Remove(this);
            hidden.Remove(this);
        }
    };
    if (upgradePanelShownPanels & startPanel) follow(StartPanel::OnStartPanelShown, StartPanel::OnStartPanelHide);
    if (upgradePanelShownPanels & gamePlayPanel)
        follow(GamePlayPanel::OnGamePlayPanelShown, GamePlayPanel::OnGamePlayPanelHide);
    if (upgradePanelShownPanels & gameOverPanel)
        follow(GameOverPanel::onGameOverPanelShown, GameOverPanel::onGameOverPanelHide);
    if (upgradePanelShownPanels & levelCompletedPanel)
        follow(LevelCompletedPanel::OnLevelCompletedPanelShown, LevelCompletedPanel::OnLevelCompletedPanelHide);
}

void UpgradePanel::Initialize() {
    Subscribe(true);
    upgradeButtons.clear();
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

void UpgradePanel::SelectButtons() {
    const bool start = IsUp<StartPanel>(), play = IsUp<GamePlayPanel>(), over = IsUp<GameOverPanel>(),
               done = IsUp<LevelCompletedPanel>();
    for (const auto& ref : upgradeButtons) {
        rm::GameObject* o = ref.get();
        UpgradeButtonController* b = o ? o->GetComponent<UpgradeButtonController>() : nullptr;
        if (!b) continue;
        const int flags = b->upgradeButtonShownPanels;
        const bool show = (start && (flags & startPanel)) || (play && (flags & gamePlayPanel)) ||
                          (over && (flags & gameOverPanel)) || (done && (flags & levelCompletedPanel));
        if (show) o->SetActive(true);
    }
}
