#pragma once
// RunnerMergeGameManager: the runner-merge scene's hub on the preparation screen. It makes pieces
// from the two templates, knows which slots hold the equipped pieces, owns the grid of slot
// lights, and starts the run from the start button: the preparation controls go away and the
// runner's camera takes over.

#include <string>

#include "foundation/singleton.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

namespace rm {
class Button;
}

class RunnerMergeGameManager : public Singleton<RunnerMergeGameManager> {
    RM_COMPONENT(RunnerMergeGameManager)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> ObjectType2;  // template of the second kind (metal)
    rm::Ref<rm::GameObject> ObjectType1;  // template of the first kind (weapons)
    rm::Ref<rm::GameObject> Grid;         // parent of the slot lights
    rm::Ref<rm::GameObject> playerCam;    // the runner's camera, shown at the start
    rm::Ref<rm::Button> startButton;
    rm::Ref<rm::GameObject> preparationControls;  // the buy and start buttons, shown until the run

    // Run-time.
    rm::Ref<rm::GameObject> currentObjectType1;  // the slot of the equipped first-kind piece
    rm::Ref<rm::GameObject> currentObjectType2;
    bool slideActive = false;

    void Awake() override;

    /// A piece of kind OBJECTNAME ("ObjectType1" or "ObjectType2") at level OBJECTLEVEL (1 to 6)
    /// at GATEPOSITION; null for another name or a missing template.
    rm::GameObject* CreatedObject(const std::string& objectName, int objectLevel, const rm::Vec3& gatePosition);
    /// Starts the run.
    void StartGameButton();

private:
    rm::Subscriptions preparation_;  // the start button and the gameplay panel
};
