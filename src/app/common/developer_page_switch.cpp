#include "app/common/developer_page_switch.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "ui/start_panel.h"

namespace rm::app {
namespace {

void TurnOn(const GameObject& object) {
    for (StartPanel* panel : object.GetComponentsInChildren<StartPanel>(true))
        panel->activateDeveloperPage = true;
}

}  // namespace

void ShowDeveloperPageButton() {
    // Raised after the scene's Awake and before its first frame, when the start panel shows.
    static Subscription turnOn;  // once, however often this is called
    turnOn = SceneManager::sceneLoaded().Subscribe([](const std::string&) {
        for (const auto& root : SceneManager::GetActiveScene().roots()) TurnOn(*root);
    });
}

}  // namespace rm::app
