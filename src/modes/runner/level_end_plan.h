#pragma once
// The level-end obstacle field as a plan: rows of three obstacles whose health rises row by
// row, a single big obstacle on every n-th row, and an optional prize behind the last row. The
// field builder (level_end_builder.h) writes this plan into a scene file.

#include <vector>

#include "platform/math/math.h"

struct LevelEndSettings {
    int obstacleStartHealth = 0;               // health of the first row
    int obstacleHealthIncrease = 0;            // added from the first row to the second
    int obstacleHealthIncreaseOfIncrease = 0;  // growth of that increase from row to row
    int bigObstacleExtraHealth = 0;            // a big obstacle's health above its row's
    float obstacleXAmount = 0;                 // sideways spacing of a row's three obstacles
    float obstacleZAmount = 0;                 // distance between rows
    int bigObstacleAppearanceNumber = 0;       // every n-th row is a big row; 0: none
    bool showBigPrize = false;
    int obstacleLength = 0;                    // rows
    bool hasObstacle = true;                   // the templates that are assigned
    bool hasBigObstacle = true;
    bool hasPrize = true;
};

struct LevelEndBlock {
    enum class Kind { Obstacle, BigObstacle, Prize };
    Kind kind = Kind::Obstacle;
    rm::Vec3 position{0, 0, 0};  // local to the field
    float health = 0;            // none for the prize
};

/// The blocks of the field, row by row (left, middle, right), the prize last. Without an
/// obstacle template there is nothing to build; without a big one, big rows are normal rows.
std::vector<LevelEndBlock> PlanLevelEnd(const LevelEndSettings& settings);
