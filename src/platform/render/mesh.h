#pragma once
// Mesh: which shape a renderer draws. The built-in shapes are made by the window; a named mesh is
// one that code builds and the window looks up by its name.

#include <string>

namespace rm {

enum class MeshKind { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Named };

struct Mesh {
    MeshKind kind = MeshKind::Cube;
    std::string name;  // only for MeshKind::Named

    static Mesh Of(MeshKind kind) { return {kind, {}}; }
    static Mesh Named(std::string name) { return {MeshKind::Named, std::move(name)}; }
    bool operator==(const Mesh&) const = default;
};

/// "Cube", "Sphere", ... ("Named" for a named mesh).
const char* MeshKindName(MeshKind kind);
/// The kind called NAME (as MeshKindName writes it); false when there is none.
bool ParseMeshKind(const std::string& name, MeshKind& out);

}  // namespace rm
