#pragma once
// BallController: one ball of the merge-clicker row. It knows its level (shown by its colour
// and by its word, "one" to "five"), its home position, and keeps jumping in place there with a
// looping jump tween, low over its home so that the row still reads as a row. The tween's own
// time scale makes it jump faster while the screen is being tapped. Each landing pays the ball's
// income through the mode's game controller.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace rm {
class TextMesh3D;
}

enum class BallLevels : int32_t { one = 0, two = 1, three = 2, four = 3, five = 4 };

/// How many levels a ball has.
inline constexpr int kBallLevelCount = 5;

class BallController : public rm::Behaviour {
    RM_COMPONENT(BallController)
public:
    static constexpr float kJumpPower = 2;

    // Editor-set.
    float jumpPower = kJumpPower;  // how high a jump rises over the home, world units
    rm::Ref<rm::TextMesh3D> ballLevelText;
    std::vector<rm::Color> ballMaterials;  // the ball's colour for each level

    // Run-time.
    BallLevels ballLevel = BallLevels::one;
    rm::Tween ballMovement;
    rm::Vec3 movementStartPos{0, 0, 0};

    void BallCreated(const rm::Vec3& creationPos, BallLevels level);
    /// Starts the endless jump at home; SPEED is given to the tween as a speed-based duration.
    void StartBallMovement(float speed);
    void StopBallMovement();
    void IncreaseSpeed();
    void DecreseSpeed();
    BallLevels GetBallLevel() const { return ballLevel; }
    rm::Vec3 GetBallMovementPos() const { return movementStartPos; }
    void DestroyBall();

    /// The jump's time scale: 2 while sped up, else 1.
    float jumpTimeScale() const { return jumpTimeScale_; }
    /// Landings since the ball began to jump.
    int landings() const { return landings_; }

    void Update() override;

    /// The level's word: "one" to "five".
    static std::string LevelName(BallLevels level);

private:
    void SetJumpTimeScale(float scale);
    float jumpTimeScale_ = 1;
    float phase_ = 0;  // of the running jump, in jumps
    int landings_ = 0;
};
