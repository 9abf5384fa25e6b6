/*
 * Derives the stored level's key from the upgrade's name, so renaming an upgrade points it at
 * another stored level.
 */
#include "foundation/upgrade_variable.h"

#include "foundation/data.h"

std::string UpgradeVariable::LevelKey() const { return UpgradeName + Data::Level; }
