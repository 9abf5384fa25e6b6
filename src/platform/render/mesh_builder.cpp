#include "platform/render/mesh_builder.h"

#include "platform/render/model_library.h"
#include "platform/render/primitive_meshes.h"

namespace rm {
namespace {

// Sides around and rings from pole to pole. On a phone-sized screen a round shape rarely covers
// more than a few hundred pixels: 16 sides look round; 8 do for a small one, 6 for a speck.
struct Cuts {
    int sides, rings;
};
Cuts CutsFor(MeshDetail d) {
    switch (d) {
        case MeshDetail::High: return {16, 10};
        case MeshDetail::Low: return {8, 6};
        case MeshDetail::Coarse: break;
    }
    return {6, 4};
}

}  // namespace

bool HasCoarseCut(MeshKind kind) {
    return kind == MeshKind::Sphere || kind == MeshKind::Cylinder || kind == MeshKind::Capsule;
}

MeshData BuildPrimitive(MeshKind kind, MeshDetail detail) {
    if (detail == MeshDetail::Coarse && !HasCoarseCut(kind)) detail = MeshDetail::Low;
    const Cuts cuts = CutsFor(detail);
    switch (kind) {
        case MeshKind::Cube: return meshes::Cube();
        case MeshKind::Sphere: return meshes::Sphere(cuts.sides, cuts.rings);
        case MeshKind::Cylinder: return meshes::Cylinder(cuts.sides);
        case MeshKind::Capsule: return meshes::Capsule(cuts.sides, cuts.rings);
        case MeshKind::Plane: return meshes::Plane();
        case MeshKind::Quad: return meshes::Quad();
        case MeshKind::Named: break;
    }
    return {};
}

MeshData BuildMesh(const Mesh& mesh, MeshDetail detail) {
    if (mesh.kind != MeshKind::Named) return BuildPrimitive(mesh.kind, detail);
    ModelLibrary& models = ModelLibrary::Shared();
    return models.Get(mesh.model ? mesh.model : models.Find(mesh.name), detail);
}

}  // namespace rm
