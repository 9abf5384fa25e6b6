#pragma once
// NegativeMagnetController: an obstacle that takes caught pieces off the magnet one by one. The
// game controller picks the piece; this moves it onto one of the negative magnet's spots.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class NegativeMagnetController : public rm::Behaviour {
    RM_COMPONENT(NegativeMagnetController)
public:
    rm::Ref<rm::GameObject> pullPositions;  // editor: its children are where taken pieces stick

    /// Stops BULLET's flight wherever it is and pulls it onto a random spot.
    void PullBullet(rm::GameObject& bullet);
};
