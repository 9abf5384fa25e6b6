/*
 * Ties the developer page's components to the field names under which their editor-set members are
 * known. One call registers all four components; members filled at run time are left out.
 */
#include "devpage/devpage_types.h"

#include "devpage/button_data.h"
#include "devpage/set_variables.h"
#include "devpage/variable_manager.h"
#include "devpage/variables_data.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "ui/upgrade_panel.h"

void RegisterDevPageTypes(rm::TypeRegistry& r) {
    // The names are plain strings beside member pointers: renaming a member breaks the build here,
    // while a changed string compiles unnoticed.
    r.Component<VariablesData>().Field("Variables", &VariablesData::Variables);
    r.Component<VariableManager>()
        .Field("variablesData", &VariableManager::variablesData)
        .Field("upgradePanel", &VariableManager::upgradePanel)
        .Field("buttonPrefab", &VariableManager::buttonPrefab)
        .Field("content", &VariableManager::content)
        .Field("setVaraible", &VariableManager::setVaraible)
        .Field("intListIcon", &VariableManager::intListIcon)
        .Field("floatListIcon", &VariableManager::floatListIcon)
        .Field("boolIcon", &VariableManager::boolIcon)
        .Field("clampIcon", &VariableManager::clampIcon)
        .Field("floatIcon", &VariableManager::floatIcon)
        .Field("integerIcon", &VariableManager::integerIcon)
        .Field("stringIcon", &VariableManager::stringIcon)
        .Field("upgradeIcon", &VariableManager::upgradeIcon)
        .Field("startGameButton", &VariableManager::startGameButton)
        .Field("restartGameButton", &VariableManager::restartGameButton)
        .Field("backButton", &VariableManager::backButton);
    // VariableManager::BuildList overwrites both fields on each button it creates. The button
    // member is not listed because Start finds it on the same object.
    r.Component<ButtonData>()
        .Field("SetVariables", &ButtonData::SetVariables)
        .Field("currentObject", &ButtonData::currentObject);
    // The edited asset, its rows and the refusal reasons are not listed, as Set builds them for
    // each asset.
    r.Component<SetVariables>()
        .Field("inputAreaPrefab", &SetVariables::inputAreaPrefab)
        .Field("nameText", &SetVariables::nameText)
        .Field("content", &SetVariables::content)
        .Field("saveButton", &SetVariables::saveButton)
        .Field("backButton", &SetVariables::backButton)
        .Field("messageText", &SetVariables::messageText);
}
