#include "modes/arcade_idle/arcade_idle_game_controller.h"

#include "modes/arcade_idle/generate_zone_controller.h"

void ArcadeIdleGameController::Awake() {
    RunCreationSteps();
    if (IsDuplicate()) return;
    instance = this;
}

bool ArcadeIdleGameController::CheckBuildings() {
    for (const rm::Ref<rm::GameObject>& target : buildingTargets) {
        const rm::GameObject* building = target.get();
        const auto* zone = building ? building->GetComponent<GenerateZoneController>() : nullptr;
        if (zone && zone->CheckNeeds()) return false;
    }
    // Two resources still on their way when the last need dropped both arrive here: one
    // completion is enough.
    if (!completed_) {
        completed_ = true;
        LevelCompleted();
    }
    return true;
}
