#include "platform/render/mesh.h"

#include <array>
#include <utility>

namespace rm {
namespace {

constexpr std::array<std::pair<MeshKind, const char*>, 7> kNames{{
    {MeshKind::Cube, "Cube"},
    {MeshKind::Sphere, "Sphere"},
    {MeshKind::Cylinder, "Cylinder"},
    {MeshKind::Capsule, "Capsule"},
    {MeshKind::Plane, "Plane"},
    {MeshKind::Quad, "Quad"},
    {MeshKind::Named, "Named"},
}};

}  // namespace

const char* MeshKindName(MeshKind kind) {
    for (const auto& [k, name] : kNames)
        if (k == kind) return name;
    return "Cube";
}

bool ParseMeshKind(const std::string& name, MeshKind& out) {
    for (const auto& [k, n] : kNames) {
        if (name == n) {
            out = k;
            return true;
        }
    }
    return false;
}

}  // namespace rm
