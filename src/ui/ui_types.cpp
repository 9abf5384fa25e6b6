/*
 * Binds string names to member pointers, so that code which knows a component and a field by name
 * can reach the C++ member. RegisterPanelTypes runs one chain per component type, and each chain
 * adds its fields to the type that opened it. The function keeps no state of its own; what it
 * records goes into the registry it is given. Some members are left out of their chain because the
 * component fills them itself when it runs.
 */
#include "ui/ui_types.h"

#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/game_over_panel.h"
#include "ui/gameplay_panel.h"
#include "ui/level_completed_panel.h"
#include "ui/level_slider_controller.h"
#include "ui/panel_manager.h"
#include "ui/pause_panel.h"
#include "ui/recording_panel.h"
#include "ui/settings_panel.h"
#include "ui/start_panel.h"
#include "ui/tutorial_panel_controller.h"
#include "ui/upgrade_button_controller.h"
#include "ui/upgrade_panel.h"

// The string and the pointer are independent. Renaming a member forces a change to the pointer,
// while the string can stay as it is, so whatever looks the field up by name still finds it.
void RegisterPanelTypes(rm::TypeRegistry& r) {
    // The leading underscores belong to the registered names, so these fields are "_startingPanel"
    // and "_panels" to a lookup by name.
    r.Component<PanelManager>()
        .Field("_startingPanel", &PanelManager::_startingPanel)
        .Field("_panels", &PanelManager::_panels);
    // These three types register without fields, so the chain ends at the type itself.
    r.Component<MainMenuPanel>();
    r.Component<SettingsMenuPanel>();
    r.Component<PopUpPanel>();
    // The events UpgradePanel follows, such as OnStartPanelShown, are reached through the class
    // and not through an instance, so they have no place among these per-object fields.
    r.Component<StartPanel>()
        .Field("level", &StartPanel::level)
        .Field("levelText", &StartPanel::levelText)
        .Field("startGameButton", &StartPanel::startGameButton)
        .Field("settingsButton", &StartPanel::settingsButton)
        .Field("collectable", &StartPanel::collectable)
        .Field("collectableText", &StartPanel::collectableText)
        .Field("developerPage", &StartPanel::developerPage)
        .Field("variableManager", &StartPanel::variableManager)
        .Field("xpSlider", &StartPanel::xpSlider)
        .Field("activateCollectable", &StartPanel::activateCollectable)
        .Field("activateSettingButton", &StartPanel::activateSettingButton)
        .Field("activateShowLevelText", &StartPanel::activateShowLevelText)
        .Field("activateDeveloperPage", &StartPanel::activateDeveloperPage)
        .Field("ignorePressesFor", &StartPanel::ignorePressesFor, 0.f);
    // Here the pair is levelTextObject and levelText, while the start, game over and level
    // completed panels use level and levelText. A field name carries over from one panel to
    // another just where both chains list it.
    r.Component<GamePlayPanel>()
        .Field("retryButton", &GamePlayPanel::retryButton)
        .Field("pauseButton", &GamePlayPanel::pauseButton)
        .Field("levelSlider", &GamePlayPanel::levelSlider)
        .Field("levelTextObject", &GamePlayPanel::levelTextObject)
        .Field("levelEndPowerText", &GamePlayPanel::levelEndPowerText)
        .Field("levelText", &GamePlayPanel::levelText)
        .Field("collectable", &GamePlayPanel::collectable)
        .Field("economyButton", &GamePlayPanel::economyButton)
        .Field("collectableText", &GamePlayPanel::collectableText)
        .Field("idleJoystick", &GamePlayPanel::idleJoystick)
        .Field("sessionCurrency", &GamePlayPanel::sessionCurrency)
        .Field("secondSlider", &GamePlayPanel::secondSlider)
        .Field("openLevelSlider", &GamePlayPanel::openLevelSlider)
        .Field("openLevelText", &GamePlayPanel::openLevelText)
        .Field("showRetryButton", &GamePlayPanel::showRetryButton)
        .Field("showPauseButton", &GamePlayPanel::showPauseButton)
        .Field("activateCollectable", &GamePlayPanel::activateCollectable)
        .Field("slidePoint", &GamePlayPanel::slidePoint)
        .Field("collectableCounter", &GamePlayPanel::collectableCounter)
        .Field("collectableCounterText", &GamePlayPanel::collectableCounterText)
        .Field("collectableCounterImage", &GamePlayPanel::collectableCounterImage);
    // settingsButton recurs in other chains, each time bound to its own class's member, so a
    // change to this entry leaves theirs alone.
    r.Component<PausePanel>()
        .Field("tapToContinue", &PausePanel::tapToContinue)
        .Field("settingsButton", &PausePanel::settingsButton);
    // Unlike the start panel, this one registers neither activateSettingButton nor
    // ignorePressesFor.
    r.Component<GameOverPanel>()
        .Field("level", &GameOverPanel::level)
        .Field("levelText", &GameOverPanel::levelText)
        .Field("tapToRestartButton", &GameOverPanel::tapToRestartButton)
        .Field("settingsButton", &GameOverPanel::settingsButton)
        .Field("collectable", &GameOverPanel::collectable)
        .Field("collectableText", &GameOverPanel::collectableText)
        .Field("activateCollectable", &GameOverPanel::activateCollectable)
        .Field("activateShowLevelText", &GameOverPanel::activateShowLevelText);
    // The ignorePressesFor entry matches the one of StartPanel down to the extra 0.f argument,
    // which no other field in this function passes. Keep the two in step when either changes.
    r.Component<LevelCompletedPanel>()
        .Field("level", &LevelCompletedPanel::level)
        .Field("levelText", &LevelCompletedPanel::levelText)
        .Field("nextLevelButton", &LevelCompletedPanel::nextLevelButton)
        .Field("settingsButton", &LevelCompletedPanel::settingsButton)
        .Field("progressSlider", &LevelCompletedPanel::progressSlider)
        .Field("progressSliderImages", &LevelCompletedPanel::progressSliderImages)
        .Field("lookText", &LevelCompletedPanel::lookText)
        .Field("openLevelEndProgressSlider", &LevelCompletedPanel::openLevelEndProgressSlider)
        .Field("collectable", &LevelCompletedPanel::collectable)
        .Field("collectableText", &LevelCompletedPanel::collectableText)
        .Field("activateCollectable", &LevelCompletedPanel::activateCollectable)
        .Field("activateSettingButton", &LevelCompletedPanel::activateSettingButton)
        .Field("activateShowLevelText", &LevelCompletedPanel::activateShowLevelText)
        .Field("ignorePressesFor", &LevelCompletedPanel::ignorePressesFor, 0.f);
    // SettingsPanel is a different type from the SettingsMenuPanel registered above. Its on and
    // off images are separate entries, so each picture takes its own reference.
    r.Component<SettingsPanel>()
        .Field("soundButton", &SettingsPanel::soundButton)
        .Field("vibrationButton", &SettingsPanel::vibrationButton)
        .Field("closeButton", &SettingsPanel::closeButton)
        .Field("soundOnImage", &SettingsPanel::soundOnImage)
        .Field("soundOffImage", &SettingsPanel::soundOffImage)
        .Field("vibrationOnImage", &SettingsPanel::vibrationOnImage)
        .Field("vibrationOffImage", &SettingsPanel::vibrationOffImage);
    // TutorialPanelController checks all three references before use, so an unset one drops that
    // button or text while the panel still opens and still closes on its timer.
    r.Component<TutorialPanelController>()
        .Field("continueButton", &TutorialPanelController::continueButton)
        .Field("slideLeftText", &TutorialPanelController::slideLeftText)
        .Field("slideRightText", &TutorialPanelController::slideRightText);
    r.Component<RecordingPanel>()
        .Field("handImage", &RecordingPanel::handImage)
        .Field("tapHandImage", &RecordingPanel::tapHandImage)
        .Field("imageObject", &RecordingPanel::imageObject)
        .Field("showHandAlways", &RecordingPanel::showHandAlways)
        .Field("recordingPanelShownPanels", &RecordingPanel::recordingPanelShownPanels);
    // upgradeButtons is left out because UpgradePanel::Initialize rebuilds it from the hierarchy.
    // The two colours also reach the buttons below this panel, which copy them when they are
    // enabled.
    r.Component<UpgradePanel>()
        .Field("disabledColor", &UpgradePanel::disabledColor)
        .Field("enabledColor", &UpgradePanel::enabledColor)
        .Field("upgradePanelShownPanels", &UpgradePanel::upgradePanelShownPanels);
    // The member named button is absent because Awake looks it up on the component's own object.
    // The enabled and disabled colours are absent because OnEnable takes them from the parent
    // UpgradePanel.
    r.Component<UpgradeButtonController>()
        .Field("upgradeVar", &UpgradeButtonController::upgradeVar)
        .Field("buttonNameLabel", &UpgradeButtonController::buttonNameLabel)
        .Field("buttonIcon", &UpgradeButtonController::buttonIcon)
        .Field("buttonLevelText", &UpgradeButtonController::buttonLevelText)
        .Field("buttonPriceText", &UpgradeButtonController::buttonPriceText)
        .Field("upgradeButtonShownPanels", &UpgradeButtonController::upgradeButtonShownPanels);
    r.Component<LevelSliderController>()
        .Field("currentLevelText", &LevelSliderController::currentLevelText)
        .Field("nextLevelText", &LevelSliderController::nextLevelText);
}
