#pragma once
// PuppetStickmanController: a figure that throws three of its body parts to the ground on every
// hit; when the character touches it, every thrown part becomes one XP image.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

class PuppetStickmanController : public rm::Behaviour {
    RM_COMPONENT(PuppetStickmanController)
public:
    // Editor-set.
    std::vector<rm::Ref<rm::GameObject>> groundPositions;  // landing markers, hidden on creation
    std::vector<rm::Ref<rm::GameObject>> randomParts;      // templates of parts to throw
    rm::Ref<rm::GameObject> pivotPoint;                    // the part that tips back
    rm::Ref<rm::GameObject> partThrowingPosition;

    // Run-time.
    float rotateAmount = 345;
    std::vector<rm::Ref<rm::GameObject>> throwedParts;

    void Awake() override;

    void AdjustTarget();     // a bullet hit
    void CollectAllParts();  // the character touched it
};
