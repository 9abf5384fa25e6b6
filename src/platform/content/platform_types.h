#pragma once
// The engine's own component types and their editor fields, for content files. The program and
// the test setup call RegisterPlatformTypes once on their registry, before the game's types.

namespace rm {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace rm
