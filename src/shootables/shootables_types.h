#pragma once
// The shootable objects' component types and their editor fields.

namespace rm {
class TypeRegistry;
}

void RegisterShootablesTypes(rm::TypeRegistry& registry);
