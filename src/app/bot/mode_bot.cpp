#include "app/bot/mode_bot.h"

#include "foundation/upgrade_variable.h"
#include "platform/core/scene_search.h"
#include "platform/ui/button.h"
#include "ui/upgrade_button_controller.h"

namespace rm::app {

bool ModeBot::WouldBuy(const UpgradeButtonController& button, float money) const {
    if (!profile_ || !button.upgradeVar) return true;
    if (profile_->preferredUpgrade.empty()) return true;
    if (button.upgradeVar->UpgradeName == profile_->preferredUpgrade) return true;
    for (const UpgradeButtonController* b : FindObjectsOfType<UpgradeButtonController>()) {
        const UpgradeVariable* upgrade = b->upgradeVar.get();
        if (!upgrade || upgrade->UpgradeName != profile_->preferredUpgrade) continue;
        // The favourite first whenever it is affordable. A mode's pieces work together (a runner
        // needs both kinds of equipment), so no player saves for one alone there.
        const bool affordable = b->button && b->button->interactable() && b->currentPrice() <= money;
        if (affordable) return false;
    }
    return true;
}

}  // namespace rm::app
