/*
 * Hooks a preference flush onto the scene-loaded event, keyed by this object so its destructor can
 * unhook it.
 */
#include "app/common/store_keeper.h"

#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {

StoreKeeper::StoreKeeper() {
    SceneManager::sceneLoaded().Add(this, [](const std::string&) { PlayerPrefs::Flush(); });
}

StoreKeeper::~StoreKeeper() { SceneManager::sceneLoaded().Remove(this); }

}  // namespace rm::app
