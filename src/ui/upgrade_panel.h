#pragma once
// UpgradePanel: the overlay of upgrade buttons. It shows and hides with the side panels its flags
// name, and each time it shows, only the buttons flagged for the side panel now up are active.

#include <vector>

#include "platform/math/math.h"
#include "ui/panel.h"

class UpgradePanel : public Panel {
    RM_COMPONENT(UpgradePanel)
public:
    rm::Color disabledColor = rm::Color{0.55f, 0.55f, 0.6f, 1};
    rm::Color enabledColor = rm::Color::White();
    int upgradePanelShownPanels = 0;  // Panel::SidePanels flags
    std::vector<rm::Ref<rm::GameObject>> upgradeButtons;

    void Initialize() override;
    void Show() override;
    void Hide() override;

private:
    void SelectButtons();
    /// Follows the side panels named in the flags (ADD) or stops following those it follows.
    void Subscribe();
};
