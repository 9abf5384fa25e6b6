/*
 * Logs each loaded scene by name and asks the application to quit when a load fails; a caller that
 * drops the subscriptions gets neither.
 */
#include "app/common/scene_load_log.h"

#include <string>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

namespace rm::app {

Subscriptions FollowSceneLoads() {
    Subscriptions follow;
    follow.Add(SceneManager::sceneLoaded(), [](const std::string& name) { Log::Info("scene loaded: " + name); });
    follow.Add(SceneManager::loadFailed(), [](const std::string&) { Application::Quit(); });
    return follow;
}

}  // namespace rm::app
