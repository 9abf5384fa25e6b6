/*
 * Fills one static registry on the first call; later calls return the same object without
 * registering again.
 */
#include "devpage/variable_asset_types.h"

#include "foundation/foundation_types.h"

const rm::TypeRegistry& VariableAssetTypes() {
    static const rm::TypeRegistry* types = [] {
        static rm::TypeRegistry registry;
        RegisterFoundationTypes(registry);
        return &registry;
    }();
    return *types;
}
