/*
 * Ties content field names to members of the three shared runner components, each in one chained
 * call. Where a default is passed it equals the member's initialiser in the class, so the two need
 * changing together. Members filled in during play are left out.
 */
#include "modes/runner/runner_types.h"

#include "modes/runner/end_game_manager.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "platform/content/type_registry.h"
#include "platform/physics/collider.h"
#include "platform/render/text_mesh_3d.h"

void RegisterRunnerTypes(rm::TypeRegistry& r) {
    using O = ObstacleController;
    // currentHealth, isEndGameObstacle and endGameManager are run-time state and have no entry
    // here.
    r.Component<O>()
        .Field("showHealthText", &O::showHealthText, true)
        .Field("isObstacleImmune", &O::isObstacleImmune, false)
        .Field("colliders", &O::colliders)
        .Field("maxHealth", &O::maxHealth, 1.f)
        .Field("healthText", &O::healthText)
        .Field("shouldIncreaseHealthPerLevel", &O::shouldIncreaseHealthPerLevel, false)
        .Field("numOfIncreasePerHealth", &O::numOfIncreasePerHealth, 4).Range(4, 10)
        .Field("increasePerLevelMultiplier", &O::increasePerLevelMultiplier, 1.f).Range(1, 5);

    using E = EndGameManager;
    // These defaults differ from those of LevelEndSettings, whose spacings and first health start
    // at 0; Settings copies the component's values over them. The lower bound 0 of
    // bigObstacleAppearanceNumber stands for no big rows.
    r.Component<E>()
        .Field("obstaclePrefab", &E::obstaclePrefab)
        .Field("bigObstaclePrefab", &E::bigObstaclePrefab)
        .Field("bigPrizePrefab", &E::bigPrizePrefab)
        .Field("obstacleStartHealth", &E::obstacleStartHealth, 1).Range(0, 10)
        .Field("obstacleHealthIncrease", &E::obstacleHealthIncrease, 1).Range(0, 10)
        .Field("obstacleHealthIncreaseOfIncrease", &E::obstacleHealthIncreaseOfIncrease, 0).Range(0, 10)
        .Field("bigObstacleExtraHealth", &E::bigObstacleExtraHealth, 0).Range(0, 100)
        .Field("obstacleXAmount", &E::obstacleXAmount, 2.f).Range(0, 4)
        .Field("obstacleZAmount", &E::obstacleZAmount, 4.f).Range(0, 10)
        .Field("bigObstacleAppearanceNumber", &E::bigObstacleAppearanceNumber, 0).Range(0, 10)
        .Field("showBigPrize", &E::showBigPrize, false)
        .Field("obstacleLength", &E::obstacleLength, 0).Range(0, 50)
        .Field("useHighscorePost", &E::useHighscorePost, false)
        .Field("highscoreSign", &E::highscoreSign)
        .Field("highscoreText", &E::highscoreText);

    // boxCollider needs no entry, because the component looks it up on its own object.
    r.Component<MoneyCollectableController>().Field("moneyAmount", &MoneyCollectableController::moneyAmount, 1.f);
}
