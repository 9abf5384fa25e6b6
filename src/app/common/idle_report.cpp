/*
 * Turns the state of an arcade-idle level into log lines by comparing it with what was said last.
 * Watch looks for the current controller each frame and has FindLevel collect the character and
 * zones when that controller is a new one; the zone and load are then put into words and logged
 * only if the words changed.
 */
#include "app/common/idle_report.h"

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "modes/arcade_idle/zone_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

namespace rm::app {

// Runs once for each controller, so the scene is not searched every frame. Clearing both texts
// marks that nothing has been said about this level yet.
void IdleReport::FindLevel(ArcadeIdleGameController& game) {
    game_ = &game;
    player_ = nullptr;
    zones_.clear();
    zone_ = carrying_ = "";
    for (const auto& root : SceneManager::GetActiveScene().roots()) {
        if (!player_)
            if (IdlePlayerController* p = root->GetComponentInChildren<IdlePlayerController>(true)) player_ = p;
        for (ZoneController* z : root->GetComponentsInChildren<ZoneController>(true)) zones_.emplace_back(z);
    }
}

void IdleReport::Watch() {
    ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    if (!game) return;
    if (game_.get() != game) FindLevel(*game);
    const IdlePlayerController* player = player_.get();
    if (!player) return;

    std::string zone = "none";
    // The first zone in scene order that has detected this character wins when several have. The
    // null check skips zones that are gone since the search.
    for (const auto& ref : zones_)
        if (const ZoneController* z = ref.get(); z && z->detectedPlayer.get() == &player->gameObject()) {
            zone = z->gameObject().name();
            break;
        }
    if (zone != zone_) {
        // A level starts outside every zone: only stepping in is news then.
        if (!(zone_.empty() && zone == "none")) Log::Info("zone: " + zone);
        zone_ = zone;
    }

    std::string carrying;
    for (const ResourcePair& pair : player->collectedResources) {
        const ArcadeIdleResources* kind = pair.second.get();
        carrying += (carrying.empty() ? "" : ", ") + (kind ? kind->resourceString : std::string("?"));
    }
    // An empty load gets a word of its own, because an empty carrying_ means a new level;
    // "nothing" is logged only after something was carried.
    if (carrying.empty()) carrying = "nothing";
    if (carrying != carrying_) {
        if (!(carrying_.empty() && carrying == "nothing")) Log::Info("carrying: " + carrying);
        carrying_ = carrying;
    }
}

}  // namespace rm::app
