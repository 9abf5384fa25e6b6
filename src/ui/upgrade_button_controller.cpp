/*
 * Prices the next level of one upgrade, paints the button to match and sells that level on a
 * click. CheckAvailability is the hub: it reads the stored money and level, leaves the price in
 * currentUpgradePrice and ends in EnableButton, DisableButton or MaxButton. Upgrade charges the
 * price the last check left, so a check must come before a purchase, and it checks again
 * afterwards. The level lives in PlayerPrefs under the upgrade's key, not in this object.
 */
#include "ui/upgrade_button_controller.h"

#include <string>

#include "flow/game_controller.h"
#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/number_format.h"
#include "foundation/quorl.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/upgrade_panel.h"

using rm::PlayerPrefs;

void UpgradeButtonController::Awake() {
    button = GetComponent<rm::Button>();
    // Through the virtual slot, so a derived button's purchase runs.
    if (rm::Button* b = button.get()) subscriptions_.Add(b->onClick, [this] { Upgrade(); });
}

void UpgradeButtonController::OnEnable() {
    currentUpgradePrice = 0;
    whileEnabled_.Add(GameController::OnTotalMoneyChanged, [this] { CheckAvailability(); });
    // The colours must be copied before the check below, which paints with them. Without a parent
    // UpgradePanel both keep their present values, white by default.
    if (UpgradePanel* panel = GetComponentInParent<UpgradePanel>()) {
        enabledColor = panel->enabledColor;
        disabledColor = panel->disabledColor;
    }
    CheckAvailability();
    SetButtonName();
}

void UpgradeButtonController::OnDisable() { whileEnabled_.Reset(); }

int UpgradeButtonController::StoredLevel() const {
    return upgradeVar ? Data::StoredLevel(upgradeVar->LevelKey()) : 1;
}

void UpgradeButtonController::CheckAvailability() {
    UpgradeVariable* upgrade = upgradeVar.get();
    if (!upgrade) return;
    const float money = PlayerPrefs::GetFloat(Data::TotalCurrency, 0);
    const int level = StoredLevel();
    // A maximum of -1 means no limit. With a maximum of 5, the purchase made at level 5 still goes
    // through and stores 6, and 6 > 5 then gives MAX.
    if (upgrade->UpgradeMaxLevel != -1 && level > upgrade->UpgradeMaxLevel) {
        MaxButton();
        return;
    }
    const auto& prices = upgrade->upgradePrices;
    // Level 1 maps to index 0. With three prices in the table, level 3 costs prices[2] and level 4
    // falls back to the formula.
    currentUpgradePrice = level >= 1 && static_cast<std::size_t>(level - 1) < prices.size()
                              ? prices[static_cast<std::size_t>(level - 1)]
                              : CalculateCurrentPrice(level);
    if (const GameController* game = GameController::instance.get()) currentUpgradePrice = game->LevelPrice(currentUpgradePrice);
    if (money >= currentUpgradePrice) EnableButton();
    else DisableButton();
}

float UpgradeButtonController::CalculateCurrentPrice(int currentUpgradeLevel) const {
    UpgradeVariable* upgrade = upgradeVar.get();
    if (!upgrade) return 0;
    // The price grows by increasePerLevel plus a growing increaseOfIncrease per level. Summed
    // level by level in single precision, as a recursion would, without its depth.
    float price = upgrade->InitialPrice;
    // With InitialPrice 10, increasePerLevel 5 and increaseOfIncrease 2, level 4 costs 10 + 5 + 7
    // + 9 = 31. Levels below 2 skip the loop and cost InitialPrice.
    for (int level = 2; level <= currentUpgradeLevel; ++level)
        price += upgrade->increasePerLevel + upgrade->increaseOfIncrease * static_cast<float>(level - 2);
    return price;
}

void UpgradeButtonController::Upgrade() {
    GameController* controller = GameController::instance.get();
    if (controller) QuorlExtensions::QX_PlaySound(controller->buttonClick);
    // The charge comes before CheckAvailability below, which overwrites currentUpgradePrice with
    // the price of the next level.
    if (controller) controller->SetCollectable(-currentUpgradePrice);
    else GameController::StoreMoney(-currentUpgradePrice);
    if (upgradeVar) {
        PlayerPrefs::SetInt(upgradeVar->LevelKey(), StoredLevel() + 1);
        PlayerPrefs::Save();
    }
    CheckAvailability();
    QuorlSDK::Quorl::VibrateSoft();
    if (controller) controller->SetGameVariables();
}

void UpgradeButtonController::ShowLevelAndPrice(const rm::Color& color) {
    if (rm::Text* t = buttonLevelText.get()) {
        t->gameObject().SetActive(true);
        t->SetText("LEVEL " + std::to_string(StoredLevel()));
        t->SetColor(color);
    }
    // MaxButton hides the price and the icon, so both are switched on again here for an upgrade
    // that is back below its maximum.
    if (rm::Text* t = buttonPriceText.get()) {
        t->gameObject().SetActive(true);
        t->SetText(NumberFormat::Default(currentUpgradePrice));
        t->SetColor(color);
    }
    if (rm::Image* icon = buttonIcon.get()) {
        icon->gameObject().SetActive(true);
        icon->SetColor(color);
    }
    if (rm::Text* t = buttonNameLabel.get()) t->SetColor(color);
}

void UpgradeButtonController::EnableButton() {
    if (rm::Button* b = button.get()) b->SetInteractable(true);
    ShowLevelAndPrice(enabledColor);
}

void UpgradeButtonController::DisableButton() {
    if (rm::Button* b = button.get()) b->SetInteractable(false);
    ShowLevelAndPrice(disabledColor);
}

void UpgradeButtonController::MaxButton() {
    if (rm::Button* b = button.get()) b->SetInteractable(false);
    if (rm::Text* t = buttonLevelText.get()) {
        t->SetText("MAX");
        t->gameObject().SetActive(true);
        t->SetColor(disabledColor);
    }
    if (rm::Text* t = buttonPriceText.get()) t->gameObject().SetActive(false);
    if (rm::Image* icon = buttonIcon.get()) icon->gameObject().SetActive(false);
    if (rm::Text* t = buttonNameLabel.get()) t->SetColor(disabledColor);
}

void UpgradeButtonController::SetButtonName() {
    if (rm::Text* t = buttonNameLabel.get())
        if (upgradeVar) t->SetText(upgradeVar->UpgradeName);
}
