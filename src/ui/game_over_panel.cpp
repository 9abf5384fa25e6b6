/*
 * Fills the lost-level panel with the stored money and level number, and passes its restart and
 * settings buttons on as static events. Initialize connects the buttons and the money event; Show
 * then refreshes both texts. Restart only raises its event, so reloading the level is up to the
 * listeners.
 */
#include "ui/game_over_panel.h"

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/number_format.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/panel_manager.h"
#include "ui/settings_panel.h"

using rm::PlayerPrefs;

void GameOverPanel::Initialize() {
    // A purchase on the upgrade panel beside this one changes the stored money shown here.
    subscriptions_.Add(GameController::OnTotalMoneyChanged, [this] {
        // With the money group switched off there is nothing to refresh.
        if (activateCollectable) AdjustCollectable();
    });
    if (rm::Button* b = tapToRestartButton.get()) subscriptions_.Add(b->onClick, [this] { TapToRestartButtonClicked(); });
    if (rm::Button* b = settingsButton.get()) subscriptions_.Add(b->onClick, [this] { SettingButtonClicked(); });
}

void GameOverPanel::Show() {
    Panel::Show();
    onGameOverPanelShown.Raise();
    // Both texts come from stored values that can change while the panel is hidden, so they are
    // read again on every Show.
    AdjustCollectable();
    AdjustLevelText();
}

void GameOverPanel::Hide() {
    Panel::Hide();
    onGameOverPanelHide.Raise();
}

// This panel shows the stored money in the plain number form, not shortened to K/M.
void GameOverPanel::AdjustCollectable() {
    // The group is set both ways, so one left active in content is hidden when the switch is off.
    if (rm::GameObject* group = collectable.get()) group->SetActive(activateCollectable);
    if (!activateCollectable) return;
    if (rm::Text* text = collectableText.get())
        text->SetText(NumberFormat::Default(PlayerPrefs::GetFloat(Data::TotalCurrency, 0)));
}

void GameOverPanel::AdjustLevelText() {
    if (rm::GameObject* group = level.get()) group->SetActive(activateShowLevelText);
    if (!activateShowLevelText) return;
    if (rm::Text* text = levelText.get()) text->SetText("Level " + std::to_string(Data::StoredLevel(Data::Level)));
}

void GameOverPanel::TapToRestartButtonClicked() { OnRestartButtonPressed.Raise(); }

void GameOverPanel::SettingButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    onSettingsButtonPressed.Raise();
}
