#pragma once
// The developer page's input rows for each variable asset and the upgrade asset: which
// registered field each row edits, under which label, in the order the page shows them.

#include "platform/content/type_registry.h"

/// Lists the edit rows of the foundation's assets; call after their fields are registered.
void RegisterVariableRows(rm::TypeRegistry& registry);
