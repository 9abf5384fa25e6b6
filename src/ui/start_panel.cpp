/*
 * Shows the level's opening screen and turns the first accepted touch into the start of play. Show
 * works out the time before which a touch is ignored, from the press time LevelCompletedPanel left
 * behind, and StartGameButtonClicked checks it. The settings button pushes this panel on the
 * history, so closing the settings runs Show again; starting the level leaves no such entry.
 */
#include "ui/start_panel.h"

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/event_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "platform/core/time.h"
#include "ui/panel_manager.h"
#include "ui/xp_bar.h"
#include "ui/settings_panel.h"

using rm::PlayerPrefs;

void StartPanel::Initialize() {
    subscriptions_.Add(GameController::OnTotalMoneyChanged, [this] { SetCollectableText(); });
    if (rm::EventTrigger* area = startGameButton.get())
        subscriptions_.Add(area->AddEntry(rm::EventTriggerType::PointerDown,
                                          [this](const rm::PointerEventData&) { StartGameButtonClicked(); }));
    if (rm::Button* b = settingsButton.get()) subscriptions_.Add(b->onClick, [this] { SettingButtonClicked(); });
    if (rm::Button* b = developerPage.get()) subscriptions_.Add(b->onClick, [this] { ActivateDeveloperPage(); });
}

void StartPanel::Show() {
    Panel::Show();
    // The second press of a double click on the last level's next-level button lands here as the
    // new scene appears: it is not a start, or the level would skip this panel and its shop. The
    // press time is taken once; one from before this run's clock began is no double click.
    const double now = rm::Time::unscaledTime(), pressed = LevelCompletedPanel::nextLevelPressTime;
    // A press at 10.0 with this panel shown at 10.3 blocks touches until 10.5; with the panel
    // shown at 10.6 it blocks nothing.
    if (now >= pressed && now - pressed < LevelCompletedPanel::kDoubleClickTime)
        ignorePressesUntil = pressed + LevelCompletedPanel::kDoubleClickTime;
    LevelCompletedPanel::nextLevelPressTime = -1e9;
    OnStartPanelShown.Raise();
    AdjustCollectable();
    AdjustSettingButton();
    AdjustLevelText();
    AdjustDeveloperPage();
}

void StartPanel::Hide() {
    Panel::Hide();
    OnStartPanelHide.Raise();
}

void StartPanel::AdjustCollectable() {
    rm::GameObject* group = collectable.get();
    if (group) group->SetActive(activateCollectable);
    if (activateCollectable) SetCollectableText();
}

void StartPanel::AdjustSettingButton() {
    if (rm::Button* b = settingsButton.get()) b->gameObject().SetActive(activateSettingButton);
}

void StartPanel::AdjustLevelText() {
    if (rm::GameObject* group = level.get()) group->SetActive(activateShowLevelText);
    // With the label off, its text is left as it was and the stored level is not read.
    if (!activateShowLevelText) return;
    if (rm::Text* text = levelText.get()) text->SetText("Level " + std::to_string(Data::StoredLevel(Data::Level)));
}

void StartPanel::AdjustDeveloperPage() {
    if (rm::Button* b = developerPage.get()) b->gameObject().SetActive(activateDeveloperPage);
}

void StartPanel::SetCollectableText() {
    if (rm::Text* text = collectableText.get())
        text->SetText(QuorlExtensions::QX_ConvertNumberToString(PlayerPrefs::GetFloat(Data::TotalCurrency, 0), false));
}

void StartPanel::StartGameButtonClicked() {
    // These are two separate windows: the first runs from the press on the last scene's button,
    // the second from this panel's own show, for ignorePressesFor seconds.
    if (rm::Time::unscaledTime() < ignorePressesUntil || JustShown()) return;
    // The switch to the gameplay panel comes before the event and OnLevelStarted, so listeners
    // find the level already in play.
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EventController::SendLevelStartedEvent(Data::StoredLevel(Data::Level));
    OnLevelStarted.Raise();
}

void StartPanel::SettingButtonClicked() {
    PanelManager::ShowPanel<SettingsPanel>(true, true);
    OnSettingsButtonPressed.Raise();
}

void StartPanel::ActivateDeveloperPage() {
    // Switched on directly and not through PanelManager, so this panel stays the current one and
    // the history is unchanged.
    if (rm::GameObject* page = variableManager.get()) page->SetActive(true);
}

void StartPanel::SetXPSlider(float fillAmount) {
    MoveXPBar(xpSlider.get(), fillAmount);
}
