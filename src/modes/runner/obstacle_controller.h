#pragma once
// ObstacleController: a block on the runner track with a health value, shown as a number when
// it has a text. A runner that runs into it reports the crash (the block turns its colliders off
// and loses a point unless it is immune); bullets lower its health; at 0 it shrinks away. Blocks
// that are children of a level-end field (EndGameManager) report where a run ended on it.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace rm {
class Collider;
class TextMesh3D;
}  // namespace rm
class EndGameManager;

class ObstacleController : public rm::Behaviour {
    RM_COMPONENT(ObstacleController)
public:
    // Editor-set (maxHealth also by the field builder).
    bool showHealthText = true;
    bool isObstacleImmune = false;
    std::vector<rm::Ref<rm::Collider>> colliders;
    float maxHealth = 1;
    rm::Ref<rm::TextMesh3D> healthText;
    bool shouldIncreaseHealthPerLevel = false;
    int numOfIncreasePerHealth = 4;
    float increasePerLevelMultiplier = 1;

    // Run-time.
    bool isEndGameObstacle = false;
    float currentHealth = 0;  // never below 0
    rm::Ref<EndGameManager> endGameManager;

    void Start() override;

    /// A runner ran into the block: colliders off, one point off unless immune, the sound.
    void PlayerCrashed();
    /// Damage; at 0 health the block's colliders go off and it shrinks away (it is not destroyed).
    void DecreaseHealth(float amount);
    /// Sets both the maximum and the current health.
    void ChangeHealth(float newHealth);
    /// The run ended at this block: a level-end field moves its high-score sign here.
    void EndGameOnLevelEnd();

    bool IsEndGameObstacle() const { return isEndGameObstacle; }
    /// Half the block's width across the track, from its box collider (0.5 without one).
    float HalfWidth() const;
    /// Still standing in the way: health left (or immune) and colliders on.
    bool IsStanding() const;

private:
    void WriteHealthText();
};
