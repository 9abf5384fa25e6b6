#pragma once
// The editor fields of the magnet, ammo and negative magnet components.

namespace rm {
class TypeRegistry;
}

void RegisterMagnetTypes(rm::TypeRegistry& registry);
