#pragma once

namespace rm {
class TypeRegistry;
}

/// Registers the arcade-idle mode's components and its resource asset with their fields.
void RegisterArcadeIdleTypes(rm::TypeRegistry& registry);
