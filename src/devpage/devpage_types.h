#pragma once
// The developer page's content types and their editor fields.

#include "platform/content/type_registry.h"

void RegisterDevPageTypes(rm::TypeRegistry& registry);
