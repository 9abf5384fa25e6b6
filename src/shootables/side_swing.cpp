/*
 * Chains two tweens on local X; the callback looks the transform up again through a Ref, since it
 * may be gone.
 */
#include "shootables/side_swing.h"

#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"

void StartSideSwing(rm::Transform& transform) {
    rm::Ref<rm::Transform> self = &transform;
    rm::tween::LocalMoveX(transform, -16, 2).OnComplete([self] {
        if (rm::Transform* t = self.get()) rm::tween::LocalMoveX(*t, -8, 4).SetLoops(-1, rm::LoopType::Yoyo);
    });
}
