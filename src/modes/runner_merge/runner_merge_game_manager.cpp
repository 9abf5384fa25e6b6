/*
 * Creates equipment pieces from two templates and switches the scene from preparation to the run.
 * The slideActive flag carries that switch to the runner, whose Update does nothing until it is
 * set.
 */
#include "modes/runner_merge/runner_merge_game_manager.h"

#include <algorithm>

#include "modes/merge/merge_preparation.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"

void RunnerMergeGameManager::Awake() {
    Singleton<RunnerMergeGameManager>::Awake();
    // A duplicate must not subscribe, or one press of the start button would be handled twice.
    if (IsDuplicate()) return;
    slideActive = false;
    merge_preparation::Listen(preparation_, startButton.get(), preparationControls.get(), [this] { StartGameButton(); },
                              [this] { return slideActive; });
}

rm::GameObject* RunnerMergeGameManager::CreatedObject(const std::string& objectName, int objectLevel,
                                                      const rm::Vec3& gatePosition) {
    // The name must match exactly; anything else ends in the logged error below, as does an unset
    // template.
    const rm::GameObject* source = objectName == "ObjectType1"   ? ObjectType1.get()
                                   : objectName == "ObjectType2" ? ObjectType2.get()
                                                                 : nullptr;
    if (!source) {
        rm::Log::Error("Runner merge: no template for a piece of kind \"" + objectName + "\".");
        return nullptr;
    }
    rm::GameObject* created = rm::Instantiate(*source, gatePosition, rm::Quat(1, 0, 0, 0));
    // Levels count from 1, model indices from 0: level 3 becomes index 2, and an out-of-range 9 is
    // held to 6, index 5.
    if (auto* piece = created ? created->GetComponent<RunnerMergeGateController>() : nullptr)
        piece->ActivateGate(std::clamp(objectLevel, 1, RunnerMergeGateController::kLevelCount) - 1);
    return created;
}

void RunnerMergeGameManager::StartGameButton() {
    slideActive = true;
    if (rm::GameObject* cam = playerCam.get()) cam->SetActive(true);
    if (rm::GameObject* controls = preparationControls.get()) controls->SetActive(false);
}
