#pragma once
// AmmoController: one ammo piece lying on the track. Touched by the magnet it either flies onto
// one of the magnet's stick points and joins the game controller's caught list, or, when the
// magnet is full, jumps away once. Its ammo level later picks the bullet model and damage.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class AmmoFieldController;
class GameController;

class AmmoController : public rm::Behaviour {
    RM_COMPONENT(AmmoController)
public:
    bool isMagnified = false;   // taken by the magnet
    bool isMovedToGun = false;
    int ammoLevel = 0;          // editor: 0-based; the bullet's damage is this + 1
    bool isJumped = false;      // has jumped away once
    /// Seconds of the flight onto the magnet.
    static constexpr float ammoMoveMagnetTime = 0.75f;
    rm::Ref<GameController> gameController;
    rm::Ref<AmmoFieldController> fieldController;  // the field it belongs to, or none

    void Start() override;

    /// Flies onto MOVEPOSITION (a stick point of the magnet) and counts as caught at once.
    void MoveToMagnet(rm::GameObject& movePosition);
    /// Bounces away uncaught, the first time only.
    void Jump();
    void SetFieldController(AmmoFieldController* cn);
};
