#pragma once
// EndGameManager: the level-end obstacle field. Its rows, big rows and prize are built before
// the game runs, by the field builder (railmag-headless --build-level-end SCENE), from the
// fields below; in play it owns the high-score sign, a post at the furthest distance any run
// reached on the field, which moves forward once per run when a run ends further down.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace rm {
class TextMesh3D;
}

struct LevelEndSettings;

class EndGameManager : public rm::Behaviour {
    RM_COMPONENT(EndGameManager)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> obstaclePrefab;
    rm::Ref<rm::GameObject> bigObstaclePrefab;
    rm::Ref<rm::GameObject> bigPrizePrefab;
    int obstacleStartHealth = 1;
    int obstacleHealthIncrease = 1;
    int obstacleHealthIncreaseOfIncrease = 0;
    int bigObstacleExtraHealth = 0;
    float obstacleXAmount = 2;
    float obstacleZAmount = 4;
    int bigObstacleAppearanceNumber = 0;
    bool showBigPrize = false;
    int obstacleLength = 0;
    bool useHighscorePost = false;
    rm::Ref<rm::GameObject> highscoreSign;
    rm::Ref<rm::TextMesh3D> highscoreText;

    // Run-time.
    bool setHighscoreCalled = false;
    float highscoreZ = 0;

    void Start() override;

    /// A run ended at ZPOS (world z): the sign moves there and the distance is stored, when it
    /// is further than the sign and the sign has not moved yet in this run.
    void SetHighscorePosition(float zPos);

    /// The builder's settings from these fields.
    LevelEndSettings Settings() const;

private:
    void WriteSignText();
};
