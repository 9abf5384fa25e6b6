#pragma once
// The foundation's content types: the variable assets and the upgrade asset, with their fields
// as content files and the developer page name them.

#include "platform/content/type_registry.h"

/// Registers every asset type of the foundation on REGISTRY; safe to call more than once.
void RegisterFoundationTypes(rm::TypeRegistry& registry);
