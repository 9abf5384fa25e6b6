/*
 * Ties the field names used in content files to the members that hold them, one registry entry per
 * asset type. Types with just an id and a Value share one template; the clamp, the materials and
 * the upgrade are spelled out because their fields differ. A final call adds the variable rows to
 * the same registry.
 */
#include "foundation/foundation_types.h"

#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "foundation/variable_rows.h"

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
    // UpgradeName must be unique as well as filled, since two upgrades with one name would share
    // one stored level.
    r.Asset<UpgradeVariable>()
        .Field("UpgradeName", &UpgradeVariable::UpgradeName)
        .Unique("UpgradeName")
        .NotEmpty("the upgrade's level is stored under it (an empty one would be the player's Level)")
        .Field("UpgradeMaxLevel", &UpgradeVariable::UpgradeMaxLevel, -1)
        .Field("InitialPrice", &UpgradeVariable::InitialPrice)
        .Field("increasePerLevel", &UpgradeVariable::increasePerLevel)
        .Field("increaseOfIncrease", &UpgradeVariable::increaseOfIncrease)
        .Field("upgradePrices", &UpgradeVariable::upgradePrices)
        .Field("upgradeValues", &UpgradeVariable::upgradeValues);
    RegisterVariableRows(r);
}
