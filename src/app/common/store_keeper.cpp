/*
 * Subscribes at construction to the scene-loaded event, and each firing flushes the preference
 * store.
 */
#include "app/common/store_keeper.h"

#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {

StoreKeeper::StoreKeeper()
    : flushOnLoad_(SceneManager::sceneLoaded().Subscribe([](const std::string&) { PlayerPrefs::Flush(); })) {}

}  // namespace rm::app
