/*
 * Builds meshes with their model id looked up at creation, and converts mesh kinds to and from
 * text through one table.
 */
#include "platform/render/mesh.h"

#include <array>
#include <utility>

#include "platform/render/model_library.h"

namespace rm {
namespace {

// The size must match the entries: a spare slot would hold a null name, which ParseMeshKind would
// then compare with a string.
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

Mesh Mesh::Make(MeshKind kind, std::string name) {
    // A content model is read before it is added: its id is kept for it meanwhile.
    const ModelId model = name.empty() ? ModelId{} : ModelLibrary::Shared().IdOf(name);
    // This moves the name away, so the lookup has to come first.
    return {kind, std::move(name), model};
}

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
    // OUT keeps the caller's value when no name matches; matching is case-sensitive.
    return false;
}

}  // namespace rm
