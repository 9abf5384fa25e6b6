#pragma once
// UpgradeVariable: one buyable upgrade (fire rate, range, capacity, and the template modes' buy
// buttons): its name, level limit, price rule and value per level.

#include <string>
#include <vector>

#include "platform/content/asset.h"

class UpgradeVariable : public rm::Asset {
    RM_ASSET(UpgradeVariable)
public:
    /// Also names the stored level: UpgradeName + "Level" ("FireRateLevel"). Levels count from 1.
    std::string UpgradeName;
    /// The highest level the buttons sell; -1 means no limit.
    int UpgradeMaxLevel = -1;
    float InitialPrice = 0.f;
    /// How much the price grows per level.
    float increasePerLevel = 0.f;
    /// How much that growth itself grows per level.
    float increaseOfIncrease = 0.f;
    /// Explicit prices: entry L - 1 for level L; later levels use the computed price.
    std::vector<float> upgradePrices;
    /// The upgrade's value at level L is entry L - 1.
    std::vector<float> upgradeValues;
    /// The highest value the game uses (a fire rate above its cap fires no faster); -1 for none.
    /// Content is refused where a level's value goes no further than the level before it.
    float upgradeValueLimit = -1.f;

    /// The preference key of this upgrade's stored level.
    std::string LevelKey() const;
};
