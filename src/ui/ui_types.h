#pragma once
// The panels' content types and their editor fields.

#include "platform/content/type_registry.h"

void RegisterPanelTypes(rm::TypeRegistry& registry);
