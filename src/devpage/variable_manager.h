#pragma once
// VariableManager: the developer tuning page. The start panel's developer button opens it; it
// lists the tuning assets of VariablesData, one button each with the asset's name and a picture
// of its type, and a button opens the editor (SetVariables) for that asset. From here a tester
// starts the level, starts over with every stored key deleted, or closes the page. Nothing of
// it is stored: edited values last until the game closes.
//
// It is not a panel of the panel manager: the start panel activates it and it deactivates
// itself. When the upgrade overlay shows on the start panel, the page and the editor stand
// higher, at (0, 250, 0), clear of the upgrade buttons.

#include <string>

#include "platform/content/asset.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace rm {
class Button;
class GameObject;
}  // namespace rm
class SetVariables;
class UpgradePanel;
class VariablesData;

class VariableManager : public rm::Behaviour {
    RM_COMPONENT(VariableManager)
public:
    // Editor-set.
    rm::Ref<VariablesData> variablesData;
    rm::Ref<UpgradePanel> upgradePanel;
    rm::Ref<rm::GameObject> buttonPrefab;  // text below it, image on child 1, Button, ButtonData
    rm::Ref<rm::GameObject> content;       // holds the list buttons
    rm::Ref<SetVariables> setVaraible;
    std::string intListIcon, floatListIcon, boolIcon, clampIcon, floatIcon, integerIcon,
        stringIcon, upgradeIcon;  // sprite names
    rm::Ref<rm::Button> startGameButton;
    rm::Ref<rm::Button> restartGameButton;
    rm::Ref<rm::Button> backButton;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// The type picture of ASSET (a sprite name); "" for a type without one.
    std::string Icons(const rm::Asset& asset) const;

    /// Starts the level from the page.
    void StartGame();
    /// Deletes every stored key and loads the first level anew.
    void RestartGame();
    /// Closes the page.
    void Back();

private:
    rm::Subscriptions subscriptions_;  // the page's buttons
    rm::Subscriptions whileEnabled_;   // the start panel, while the page is open
    void PlaceAboveUpgrades();
    void BuildList();
    bool EditorOpen() const;
};
