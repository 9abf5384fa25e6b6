#include "app/bot/mode_bot.h"

#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "platform/core/scene_search.h"
#include "platform/ui/button.h"
#include "ui/upgrade_button_controller.h"

namespace rm::app {

bool ModeBot::WouldBuy(const UpgradeButtonController& button, float money) const {
    if (!profile_ || !button.upgradeVar) return true;
    // A saving player keeps as much again as a purchase costs before making it.
    if (profile_->saves && money < 2.f * button.currentPrice()) return false;
    if (profile_->preferredUpgrade.empty()) return true;
    if (button.upgradeVar->UpgradeName == profile_->preferredUpgrade) return true;
    for (const UpgradeButtonController* b : FindObjectsOfType<UpgradeButtonController>()) {
        const UpgradeVariable* upgrade = b->upgradeVar.get();
        if (!upgrade || upgrade->UpgradeName != profile_->preferredUpgrade) continue;
        const int level = Data::StoredLevel(upgrade->LevelKey());
        const bool forSale = upgrade->UpgradeMaxLevel < 0 || level <= upgrade->UpgradeMaxLevel;
        const bool affordable = b->button && b->button->interactable() && b->currentPrice() <= money;
        // The favourite first; a saver keeps the money for it as long as it is sold.
        if (affordable || (profile_->saver && forSale)) return false;
    }
    return true;
}

}  // namespace rm::app
