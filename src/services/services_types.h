#pragma once
// The services' content types: the remote values holder and the loader scene's controller.

#include "platform/content/type_registry.h"

void RegisterServicesTypes(rm::TypeRegistry& registry);
