/*
 * Runs the developer page: it lists the assets as buttons, opens one editor shared by them all,
 * and starts or restarts the game. Awake places the page and connects its three buttons, and Start
 * builds the list, giving each button its asset and the editor. The subscription to the start
 * panel's hiding lasts only while the page is enabled, whereas the buttons' subscriptions are kept
 * apart from it. Leaving the page only deactivates its object, so the list is still there when it
 * opens again.
 */
#include "devpage/variable_manager.h"

#include <algorithm>
#include <typeinfo>

#include "devpage/button_data.h"
#include "devpage/set_variables.h"
#include "devpage/variables_data.h"
#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "services/event_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"
#include "ui/upgrade_panel.h"

namespace {
const rm::Vec3 kAboveUpgrades{0, 250, 0};
}  // namespace

void VariableManager::Awake() {
    PlaceAboveUpgrades();
    if (rm::Button* b = startGameButton.get()) subscriptions_.Add(b->onClick, [this] { StartGame(); });
    if (rm::Button* b = restartGameButton.get()) subscriptions_.Add(b->onClick, [this] { RestartGame(); });
    if (rm::Button* b = backButton.get()) subscriptions_.Add(b->onClick, [this] { Back(); });
}

void VariableManager::Start() { BuildList(); }

// A touch beside the page still reaches the start area and starts the level: the page goes
// with the start panel, so it never stays open over play.
void VariableManager::OnEnable() {
    whileEnabled_.Add(StartPanel::OnStartPanelHide, [this] { Back(); });
    rm::Log::Info("developer page: open");
}
// Drops what OnEnable added; otherwise each reopening would subscribe once more and a closed page
// would still react to the start panel.
void VariableManager::OnDisable() { whileEnabled_.Reset(); }

void VariableManager::Update() {
    // Escape on the list closes the page; in the editor it closes the editor only.
    if (!EditorOpen() && rm::UISystem::TakeKeyDown(rm::UIKey::Cancel)) Back();
}

// Asks for the state in the hierarchy, so an editor that is itself active under an inactive parent
// counts as closed.
bool VariableManager::EditorOpen() const {
    const SetVariables* editor = setVaraible.get();
    return editor && editor->gameObject().activeInHierarchy();
}

// The shown panels are a bit mask. The page and its editor move only when the start panel's bit is
// set in it; otherwise both keep the positions they were given.
void VariableManager::PlaceAboveUpgrades() {
    const UpgradePanel* overlay = upgradePanel.get();
    if (!overlay || (overlay->upgradePanelShownPanels & Panel::startPanel) == 0) return;
    transform().SetLocalPosition(kAboveUpgrades);
    if (SetVariables* editor = setVaraible.get()) editor->transform().SetLocalPosition(kAboveUpgrades);
}

void VariableManager::BuildList() {
    const VariablesData* data = variablesData.get();
    const rm::GameObject* prefab = buttonPrefab.get();
    rm::GameObject* list = content.get();
    if (!data || !prefab || !list) return;
    const auto* area = list->GetComponent<rm::RectTransform>();
    int count = 0;
    // Empty references get no button, so they must not count towards the height either. Five
    // assets make (5 + 1) / 2 = 3 lines, the last one half full.
    for (const rm::Ref<rm::Asset>& ref : data->Variables) count += ref ? 1 : 0;
    const int lines = (count + 1) / 2;
    int index = 0;
    for (const rm::Ref<rm::Asset>& ref : data->Variables) {
        rm::Asset* asset = ref.get();
        if (!asset) continue;
        rm::GameObject* button = rm::Instantiate(*prefab, &list->transform());
        if (!button) continue;
        button->set_name(asset->name());
        if (auto* text = button->GetComponentInChildren<rm::Text>(true)) text->SetText(asset->name());
        // The picture is the prefab's second child; a prefab with fewer children simply shows
        // none.
        if (button->childCount() > 1)
            if (auto* image = button->children()[1]->GetComponent<rm::Image>())
                image->SetSprite(Icons(*asset));
        if (auto* link = button->GetComponent<ButtonData>()) {
            link->currentObject = asset;
            link->SetVariables = setVaraible;
        }
        // Two columns, top down; a long list squeezes its buttons into the area.
        if (auto* rect = button->GetComponent<rm::RectTransform>(); rect && area) {
            rm::Vec2 size = rect->size();
            float pitch = size.y + 10;
            if (lines > 0 && pitch * static_cast<float>(lines) > area->size().y) {
                // Buttons 80 high have a pitch of 90, so ten lines need 900. In an area 600 high
                // the pitch becomes 60 and the height min(80, 56) = 56, which leaves a gap of 4
                // between lines.
                pitch = area->size().y / static_cast<float>(lines);
                size.y = std::min(size.y, pitch - 4);
                rect->SetSize(size);
            }
            const float column = static_cast<float>(index % 2), line = static_cast<float>(index / 2);
            const float gapX = area->size().x - 2 * size.x;
            rect->SetAnchoredPosition({(column - 0.5f) * (size.x + gapX), -line * pitch});
        }
        // Advances only for a button that was really made, so a skipped entry leaves no hole in
        // the grid.
        ++index;
    }
}

std::string VariableManager::Icons(const rm::Asset& asset) const {
    // The exact type: a type derived from one of these gets no picture.
    const std::type_info& type = typeid(asset);
    // Since only exact types match, the order of these tests does not matter. A new asset type
    // needs its own line here, or its button gets an empty sprite name.
    if (type == typeid(IntListVariable)) return intListIcon;
    if (type == typeid(FloatListVariable)) return floatListIcon;
    if (type == typeid(BoolVariable)) return boolIcon;
    if (type == typeid(ClampVariable)) return clampIcon;
    if (type == typeid(FloatVariable)) return floatIcon;
    if (type == typeid(IntVariable)) return integerIcon;
    if (type == typeid(StringVariable)) return stringIcon;
    if (type == typeid(UpgradeVariable)) return upgradeIcon;
    return "";
}

// A player with no stored level starts at 1. The page deactivates itself last, after the panel is
// up and the event is sent.
void VariableManager::StartGame() {
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    EventController::SendLevelStartedEvent(rm::PlayerPrefs::GetInt(Data::Level, 1));
    gameObject().SetActive(false);
}

// Wipes every stored preference, not just the level, and does so before LoadNextLevel so that the
// load cannot find old values.
void VariableManager::RestartGame() {
    rm::PlayerPrefs::DeleteAll();
    // On disk at once: a restart that the scene load never completes still starts over.
    rm::PlayerPrefs::Save();
    PanelManager::ShowPanel<GamePlayPanel>(false, true);
    if (GameController* game = GameController::instance.get()) game->LoadNextLevel();
}

void VariableManager::Back() { gameObject().SetActive(false); }
