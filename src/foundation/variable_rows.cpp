#include "foundation/variable_rows.h"

#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"

void RegisterVariableRows(rm::TypeRegistry& r) {
    r.EditRows<IntVariable>().Row("ID", "Id").Row("Value", "Value");
    r.EditRows<FloatVariable>().Row("ID", "Id").Row("Value", "Value");
    // The flag's row opens blank: a tester types 0 or 1 (any other number counts as 1).
    r.EditRows<BoolVariable>().Row("ID", "Id").BlankRow("Value", "Value", "0 or 1");
    r.EditRows<StringVariable>().Row("ID", "Id").Row("Value", "Value");
    r.EditRows<ClampVariable>().Row("ID", "Id").Row("Max Value", "MaxValue").Row("Min Value", "MinValue");
    r.EditRows<IntListVariable>().Row("ID", "Id").ElementRows("Value ", "Value");
    r.EditRows<FloatListVariable>().Row("ID", "Id").ElementRows("Value ", "Value");
    // The level-1 value sits among the price rule's rows; the price table follows, a row a level.
    r.EditRows<UpgradeVariable>()
        .Row("Name", "UpgradeName")
        .Row("Upgrade Max Level", "UpgradeMaxLevel")
        .Row("Initial Price", "InitialPrice")
        .Row("Initial Value", "upgradeValues", 0)
        .Row("Increase Per Level", "increasePerLevel")
        .Row("Increase Of Increase", "increaseOfIncrease")
        .ElementRows("Value ", "upgradePrices");
}
