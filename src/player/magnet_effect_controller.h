#pragma once
// MagnetEffectController: one of the magnet's two field effects; a bigger magnet runs it faster.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace Core {

class MagnetEffectController : public rm::Behaviour {
    RM_COMPONENT(MagnetEffectController)
public:
    rm::Ref<rm::GameObject> particleObject;  // carries the particle system

    /// Adds CURRENTPOWER x 0.075 to the effect's simulation speed (once per level start).
    void SetEffectSpeed(float currentPower);
};

}  // namespace Core
