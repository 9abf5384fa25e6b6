/*
 * Turns the settings into a flat list of blocks in one pass over the rows, carrying z and health
 * along from row to row.
 */
#include "modes/runner/level_end_plan.h"

std::vector<LevelEndBlock> PlanLevelEnd(const LevelEndSettings& s) {
    std::vector<LevelEndBlock> blocks;
    if (!s.hasObstacle) return blocks;
    using Kind = LevelEndBlock::Kind;
    const int n = s.bigObstacleAppearanceNumber;
    float z = 0;
    int health = s.obstacleStartHealth;
    for (int i = 0; i < s.obstacleLength; ++i) {
        // With n = 3, rows i = 2 and i = 5 are big ones.
        if (n != 0 && i % n == n - 1 && s.hasBigObstacle) {
            blocks.push_back({Kind::BigObstacle, {0, 0, z}, static_cast<float>(health + s.bigObstacleExtraHealth)});
        } else {
            for (float x : {-s.obstacleXAmount, 0.f, s.obstacleXAmount})
                blocks.push_back({Kind::Obstacle, {x, 0, z}, static_cast<float>(health)});
        }
        z += s.obstacleZAmount;
        // From health 1 with both increases at 1, rows get 1, 2, 4, 7.
        health += s.obstacleHealthIncrease + i * s.obstacleHealthIncreaseOfIncrease;
    }
    // Ten rows spaced 4 apart end at z = 36; the prize stands at 50.
    if (s.hasPrize && s.showBigPrize)
        blocks.push_back({Kind::Prize, {0, 0, static_cast<float>(s.obstacleLength) * s.obstacleZAmount + 10}, 0});
    return blocks;
}
