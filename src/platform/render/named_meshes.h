#pragma once
// The names content may give a MeshKind::Named mesh, in a fixed order: the window indexes its
// uploaded meshes by this order, so a new model goes at the end. Kept apart from the builder so
// that code needing only the names does not pull the geometry in.

#include <array>
#include <string_view>

namespace rm {

inline constexpr std::array<std::string_view, 8> kNamedMeshNames = {
    "RoundedBox", "SoftBox", "MagnetArch", "Coin", "Bullet", "GateFrame", "Magnet", "BlueMagnet",
};

/// Where NAME is in kNamedMeshNames; -1 when no mesh has that name.
constexpr int NamedMeshIndex(std::string_view name) {
    for (std::size_t i = 0; i < kNamedMeshNames.size(); ++i)
        if (kNamedMeshNames[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace rm
