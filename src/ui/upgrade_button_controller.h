#pragma once
// UpgradeButtonController: a button that buys the next level of one upgrade. It shows the
// upgrade's name, level and price, looks enabled only when the stored money covers the price,
// turns into MAX past the last level, and checks itself again whenever the money changes.
// The template modes' buy buttons derive from it.

#include "foundation/upgrade_variable.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/math/math.h"
#include "ui/panel.h"

namespace rm {
class Button;
class Image;
class Text;
}  // namespace rm

class UpgradeButtonController : public rm::Behaviour {
    RM_COMPONENT(UpgradeButtonController)
public:
    rm::Ref<UpgradeVariable> upgradeVar;
    rm::Ref<rm::Text> buttonNameLabel;
    rm::Ref<rm::Image> buttonIcon;
    rm::Ref<rm::Text> buttonLevelText;
    rm::Ref<rm::Text> buttonPriceText;
    int upgradeButtonShownPanels = 0;  // Panel::SidePanels flags
    rm::Ref<rm::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void CheckAvailability();
    virtual void Upgrade();
    virtual void EnableButton();
    virtual void MaxButton();
    virtual void DisableButton();

    void SetButtonName();
    /// The price of going from level CURRENTUPGRADELEVEL to the next by the formula.
    float CalculateCurrentPrice(int currentUpgradeLevel) const;
    float currentPrice() const { return currentUpgradePrice; }

protected:
    rm::Color enabledColor = rm::Color::White();
    rm::Color disabledColor = rm::Color::White();
    float currentUpgradePrice = 0;
    rm::Subscriptions whileEnabled_;  // from OnEnable to OnDisable; derived buttons add theirs

private:
    rm::Subscriptions subscriptions_;  // for the button's life
    int StoredLevel() const;
    void ShowLevelAndPrice(const rm::Color& color);
};
