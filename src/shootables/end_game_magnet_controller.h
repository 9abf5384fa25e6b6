#pragma once
// EndGameMagnetController: the gun's level-end magnet. Once shown it looks straight ahead and,
// whenever a bullet pile is within reach, pulls one bullet off it, then rests for the interval
// the player's upgrades and XP allow.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/math/math.h"

class EndGameMagnetController : public rm::Behaviour {
    RM_COMPONENT(EndGameMagnetController)
public:
    // Editor-set.
    std::vector<rm::Ref<rm::GameObject>> randomPositions;  // spots where pulled bullets settle

    // Run-time.
    bool isForceActive = false;
    bool stopMagnet = false;
    std::vector<rm::Ref<rm::GameObject>> colledtedBullets;

    void Start() override;
    void Update() override;

    /// Stops the magnet for good; the world positions of the bullets it pulled, in order.
    std::vector<rm::Vec3> StopMagnet();
    rm::Routine ResetMagnetForce();

private:
    bool reportedMissingLayer_ = false;
};
