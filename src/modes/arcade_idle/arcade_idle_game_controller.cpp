/*
 * Answers three questions for the rest of the mode: whether the level is over, how much of a kind
 * is still worth carrying, and how fast a body may move without leaving the map. The first two are
 * worked out afresh from the building zones' neededResources at each call, so there is no second
 * tally to keep in step. The one state held here is completed_, which never goes back to false.
 */
#include "modes/arcade_idle/arcade_idle_game_controller.h"

#include "modes/arcade_idle/generate_zone_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"

bool ArcadeIdleGameController::CheckBuildings() {
    for (const rm::Ref<rm::GameObject>& target : buildingTargets) {
        const rm::GameObject* building = target.get();
        // An empty reference or an object without a zone is skipped and does not hold the level
        // open.
        const auto* zone = building ? building->GetComponent<GenerateZoneController>() : nullptr;
        if (zone && zone->CheckNeeds()) return false;
    }
    // Two resources still on their way when the last need dropped both arrive here: one
    // completion is enough.
    if (!completed_) {
        completed_ = true;
        if (levelCompleteDelay > 0) CompleteLevelAfter(levelCompleteDelay);
        else LevelCompleted();
    }
    return true;
}

int ArcadeIdleGameController::StillWanted(const rm::Ref<ArcadeIdleResources>& kind,
                                          const IdlePlayerController* carrier) const {
    int wanted = 0;
    for (const rm::Ref<rm::GameObject>& target : buildingTargets) {
        const rm::GameObject* building = target.get();
        if (const auto* zone = building ? building->GetComponent<GenerateZoneController>() : nullptr)
            for (const GenerateZoneController::NeededResources& n : zone->neededResources)
                if (n.resource == kind && n.need > 0) wanted += n.need;
    }
    // With needs of 3 and 2 and four of the kind on the carrier's back, 1 is left. The result can
    // fall below 0, so callers compare it with 0.
    if (carrier)
        for (const ResourcePair& carried : carrier->collectedResources)
            if (carried.second == kind) --wanted;
    return wanted;
}

rm::Vec3 ArcadeIdleGameController::KeepOnMap(const rm::Vec3& position, rm::Vec3 velocity, float step) const {
    if (step <= 0) return velocity;
    const auto keep = [step](float at, float& v, float lo, float hi) {
        const float next = at + v * step;
        // At 7.9 with speed 5, a step of 0.1 would reach 8.4; against an edge of 8 the speed
        // becomes 1.
        if (next < lo) v = (lo - at) / step;
        else if (next > hi) v = (hi - at) / step;
    };
    // The map corners are 2D, so their y is the world's z. Height is left alone.
    keep(position.x, velocity.x, mapMin.x, mapMax.x);
    keep(position.z, velocity.z, mapMin.y, mapMax.y);
    return velocity;
}
