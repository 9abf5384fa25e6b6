#pragma once
// ShootTargetController: a board on the track that wobbles on every hit, or, with finite health,
// tips back step by step and falls flat. Every hit sends one XP image to the HUD.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace rm {
class Image;
}

class ShootTargetController : public rm::Behaviour {
    RM_COMPONENT(ShootTargetController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> xpPosition;    // where the XP image starts
    rm::Ref<rm::GameObject> rotateObject;  // the board, tipped about its local X
    rm::Ref<rm::Image> slider;             // health bar; its parent is the bar's holder
    bool infiniteHealth = true;
    int targetHealth = 0;
    bool isMovingObstacle = true;

    // Run-time.
    float shootAmount = 0;  // hits since the last fall

    void Start() override;

    void AdjustTarget();  // a bullet hit
    void CloseTarget();   // the character touched it
    void MoveTarget();
};
