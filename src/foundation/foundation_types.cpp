#include "foundation/foundation_types.h"

#include <algorithm>
#include <cstdio>

#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "foundation/variable_rows.h"
#include "platform/content/read_context.h"

namespace {
// Materials' pair has no codec of its own; it is read as two plain fields.
const std::string& PairKey(const Materials& m) { return m.pair.first; }
void SetPairKey(Materials& m, const std::string& key) { m.pair.first = key; }
int PairValue(const Materials& m) { return m.pair.second; }
void SetPairValue(Materials& m, const int& value) { m.pair.second = value; }

// V needs members named id and Value; their types come from the member pointers, so lists and
// strings pass through here like plain numbers.
template <class V>
void RegisterVariable(rm::TypeRegistry& r) {
    r.Asset<V>().Field("Id", &V::id).Unique("variable Id").Field("Value", &V::Value);
}
}  // namespace

namespace {

// Every purchase must change what it names: a level whose value, held to the limit the game
// applies, is no more than the level before it's buys nothing; nor does a level the list of
// values has no entry for (the game plays the last entry for it).
void CheckEveryLevelChangesSomething(const UpgradeVariable& u, rm::ReadContext& ctx) {
    if (u.upgradeValueLimit < 0 || u.upgradeValues.empty()) return;
    const auto held = [&u](std::size_t level) {
        return std::min(u.upgradeValues[std::min(level, u.upgradeValues.size()) - 1], u.upgradeValueLimit);
    };
    // With a maximum M the buttons sell levels 2 to M + 1.
    const std::size_t top = u.UpgradeMaxLevel >= 0 ? static_cast<std::size_t>(u.UpgradeMaxLevel) + 1 : u.upgradeValues.size();
    for (std::size_t level = 2; level <= top; ++level) {
        if (held(level) > held(level - 1)) continue;
        auto at = ctx.At("upgradeValues");
        char text[240];
        if (level > u.upgradeValues.size()) {
            std::snprintf(text, sizeof text,
                          "has %zu values, and level %zu is sold (UpgradeMaxLevel %d): buying it would change nothing",
                          u.upgradeValues.size(), level, u.UpgradeMaxLevel);
            ctx.Error(text);
            return;
        }
        auto element = ctx.At(level - 1);
        std::snprintf(text, sizeof text,
                      "level %zu's value %g is held to %g, no more than level %zu's: buying it would change nothing "
                      "(upgradeValueLimit %g)",
                      level, static_cast<double>(u.upgradeValues[level - 1]), static_cast<double>(held(level)), level - 1,
                      static_cast<double>(u.upgradeValueLimit));
        ctx.Error(text);
        return;
    }
}

}  // namespace

void RegisterFoundationTypes(rm::TypeRegistry& r) {
    // Id names a variable's row on the developer page: one Id, one variable.
    RegisterVariable<BoolVariable>(r);
    r.Asset<ClampVariable>()
        .Field("Id", &ClampVariable::id).Unique("variable Id")
        .Field("MaxValue", &ClampVariable::MaxValue)
        .Field("MinValue", &ClampVariable::MinValue);
    RegisterVariable<FloatListVariable>(r);
    RegisterVariable<FloatVariable>(r);
    RegisterVariable<IntListVariable>(r);
    RegisterVariable<IntVariable>(r);
    RegisterVariable<StringVariable>(r);
    r.Asset<Materials>()
        .Property("pairKey", &PairKey, &SetPairKey)
        .Property("pairValue", &PairValue, &SetPairValue);
    r.Asset<UpgradeVariable>()
        .Field("UpgradeName", &UpgradeVariable::UpgradeName)
        .Unique("UpgradeName")
        .NotEmpty("the upgrade's level is stored under it (an empty one would be the player's Level)")
        .Field("UpgradeMaxLevel", &UpgradeVariable::UpgradeMaxLevel, -1)
        .Field("InitialPrice", &UpgradeVariable::InitialPrice)
        .Field("increasePerLevel", &UpgradeVariable::increasePerLevel)
        .Field("increaseOfIncrease", &UpgradeVariable::increaseOfIncrease)
        .Field("upgradePrices", &UpgradeVariable::upgradePrices)
        .Field("upgradeValues", &UpgradeVariable::upgradeValues)
        .Field("upgradeValueLimit", &UpgradeVariable::upgradeValueLimit, -1)
        .Check(&CheckEveryLevelChangesSomething);
    RegisterVariableRows(r);
}
