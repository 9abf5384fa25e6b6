#pragma once
// The level flow's content types: the game controller and its editor fields.

#include "platform/content/type_registry.h"

void RegisterFlowTypes(rm::TypeRegistry& registry);
