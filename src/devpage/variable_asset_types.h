#pragma once
// The registry the developer page reads the assets' rows from: the foundation's asset types,
// registered by the same function the content loader uses, so the page and the content files
// always agree on every field.

#include "platform/content/type_registry.h"

/// Built on first use and never changed after.
const rm::TypeRegistry& VariableAssetTypes();
