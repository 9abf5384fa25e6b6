#pragma once
// HighScoreController: the marker beside the level end that stands at the farthest pile any run
// has stopped at. The distance is one stored value for all levels.

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

class HighScoreController : public rm::Behaviour {
    RM_COMPONENT(HighScoreController)
public:
    float highScore = 0;  // local Z in the marker's parent space

    void Awake() override;
    /// Moves the marker to PLAYERPOSITION (world) and stores it, when farther than the best.
    void SetHighScore(const rm::Vec3& playerPosition);
};
