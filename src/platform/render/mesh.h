#pragma once
// Mesh: which shape a renderer draws. The built-in shapes are made by the engine; a named mesh is
// a model from the ModelLibrary (model_library.h), which the game fills at start-up.

#include <string>

#include "platform/render/model_id.h"

namespace rm {

enum class MeshKind { Cube, Sphere, Cylinder, Capsule, Plane, Quad, Named };

struct Mesh {
    MeshKind kind = MeshKind::Cube;
    std::string name;  // only for MeshKind::Named
    ModelId model;     // NAME's id in ModelLibrary::Shared(), when it had one as the mesh was made

    static Mesh Of(MeshKind kind) { return {kind, {}, {}}; }
    /// A named mesh, its model looked up in ModelLibrary::Shared() now.
    static Mesh Named(std::string name) { return Make(MeshKind::Named, std::move(name)); }
    /// A mesh of KIND with NAME (content sets the two one at a time), its model looked up now.
    static Mesh Make(MeshKind kind, std::string name);
    bool operator==(const Mesh& o) const { return kind == o.kind && name == o.name; }
};

/// "Cube", "Sphere", ... ("Named" for a named mesh).
const char* MeshKindName(MeshKind kind);
/// The kind called NAME (as MeshKindName writes it); false when there is none.
bool ParseMeshKind(const std::string& name, MeshKind& out);

}  // namespace rm
