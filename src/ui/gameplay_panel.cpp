/*
 * Runs the in-level panel: the money counter, level labels, XP bar visibility and buttons.
 * Initialize connects the events, and Show applies the editor switches to the parts they govern.
 * The money text adds the session's earnings to the stored total and is rewritten on every money
 * change. Enabling resets the time scale, while disabling credits a "+N" counter that was cut
 * short.
 */
#include "ui/gameplay_panel.h"

#include <cmath>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/number_format.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/text.h"
#include "services/remote_variables.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"

using rm::PlayerPrefs;

namespace {
// An unset reference is skipped, so content may leave out parts of the panel.
void SetActive(const rm::Ref<rm::GameObject>& object, bool active) {
    if (rm::GameObject* o = object.get()) o->SetActive(active);
}
}  // namespace

// The handlers capture this, so the subscriptions must not outlive the panel.
void GamePlayPanel::Initialize() {
    // The arcade-idle player's joystick request joins with that mode.
    subscriptions_.Add(GameController::OnTotalMoneyChanged, [this] { SetCollectableText(); });
    if (rm::Button* retry = retryButton.get()) subscriptions_.Add(retry->onClick, [this] { RetryButtonClicked(); });
    if (rm::Button* pause = pauseButton.get()) subscriptions_.Add(pause->onClick, [this] { PauseButtonClicked(); });
}

// Hidden for the pause, the settings or the level's end, or unloaded with the scene.
void GamePlayPanel::OnDisable() { CreditInterruptedCounter(); }

void GamePlayPanel::OnEnable() {
    // Clears any slowed or stopped time left from while the panel was disabled.
    rm::Time::SetTimeScale(1);
    if (RemoteVariables::show_economy_button) SetActive(economyButton, true);
    // The XP bar is hidden on every enable, so it needs a new ShowSlider call after the panel has
    // been away.
    SetActive(secondSlider, false);
}

void GamePlayPanel::Show() {
    Panel::Show();
    OnGamePlayPanelShown.Raise();
    AdjustCollectable();
    AdjustRetryButton();
    AdjustPauseButton();
    AdjustLevelSlider();
    AdjustLevelText();
}

void GamePlayPanel::Hide() {
    Panel::Hide();
    OnGamePlayPanelHide.Raise();
}

void GamePlayPanel::ShowSlider() { SetActive(secondSlider, true); }
void GamePlayPanel::CloseSlider() { SetActive(secondSlider, false); }

std::string GamePlayPanel::LevelEndPowerText(float amount, float slowest) {
    // How many times faster than the slowest the gun's magnet pulls the piles' bullets: the
    // upgrades and the level's XP earn it. A bare number ("Power 45") meant nothing to a player.
    if (amount <= 0.f || slowest <= 0.f) return "MAGNET PULL MAX";
    // The amount is a pause, so a smaller one means a faster pull. With slowest 0.5 and amount 0.3
    // the ratio is 1.667; times ten it rounds to 17, giving x1.7. The check above keeps a zero
    // pause out of this division.
    const float times = std::round(slowest / amount * 10.f) / 10.f;
    return "MAGNET PULL x" + NumberFormat::Default(times);
}

void GamePlayPanel::ShowLevelEndPowerText(float amount, float slowest) {
    rm::GameObject* label = levelEndPowerText.get();
    if (!label) return;
    label->SetActive(true);
    if (rm::GameObject* first = label->GetChild(0))
        if (auto* text = first->GetComponent<rm::Text>()) text->SetText(LevelEndPowerText(amount, slowest));
}

void GamePlayPanel::AdjustLevelSlider() { SetActive(levelSlider, openLevelSlider); }

void GamePlayPanel::AdjustLevelText() {
    SetActive(levelTextObject, openLevelText);
    if (!openLevelText) return;
    if (rm::Text* text = levelText.get()) text->SetText("Level " + std::to_string(Data::StoredLevel(Data::Level)));
}

void GamePlayPanel::SetCollectableText() {
    rm::Text* text = collectableText.get();
    if (!text) return;
    // An unset session variable counts as 0, leaving the stored total alone. With 1200 stored and
    // 35 earned the text stands for 1235; the sum is only shown, not written back.
    const float session = sessionCurrency ? sessionCurrency->Value : 0.f;
    text->SetText(QuorlExtensions::QX_ConvertNumberToString(PlayerPrefs::GetFloat(Data::TotalCurrency, 0) + session, true));
}

void GamePlayPanel::AdjustCollectable() {
    SetActive(collectable, activateCollectable);
    if (activateCollectable) SetCollectableText();
}

void GamePlayPanel::AdjustRetryButton() {
    // The switch acts on the button's own object, so it hides the whole button rather than just
    // blocking clicks.
    if (rm::Button* b = retryButton.get()) b->gameObject().SetActive(showRetryButton);
}

void GamePlayPanel::AdjustPauseButton() {
    if (rm::Button* b = pauseButton.get()) b->gameObject().SetActive(showPauseButton);
}

void GamePlayPanel::RetryButtonClicked() { OnLevelRestart.Raise(); }

void GamePlayPanel::PauseButtonClicked() {
    // The pause panel is requested before the event is raised.
    PanelManager::ShowPanel<PausePanel>(true, true);
    OnPauseButtonPressed.Raise();
}

void GamePlayPanel::ActivateIdleJoystick() {
    if (rm::FloatingJoystick* joystick = idleJoystick.get()) joystick->gameObject().SetActive(true);
}
