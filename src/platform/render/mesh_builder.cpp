#include "platform/render/mesh_builder.h"

#include "platform/render/model_meshes.h"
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

const Color kMagnetRed = Color::Hex(0xd8342c), kMagnetBlue = Color::Hex(0x2f5fd0);
const Color kPoleSilver = Color::Hex(0xdfe3ea);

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

MeshData BuildNamedMesh(std::size_t index, MeshDetail detail) {
    // The models have no coarse cut: past their low one they lose their shape first.
    const bool low = detail != MeshDetail::High;
    const int quarter = low ? 2 : 4;
    if (index >= kNamedMeshNames.size()) return {};
    const std::string_view name = kNamedMeshNames[index];
    if (name == "RoundedBox") return meshes::RoundedBox(0.12f, quarter);
    if (name == "SoftBox") return meshes::RoundedBox(0.3f, quarter);
    if (name == "MagnetArch") return meshes::Arch(0.54f, low ? 8 : 12, low ? 8 : 16);
    if (name == "Coin") return meshes::Coin(low ? 12 : 24);
    if (name == "Bullet") return meshes::Bullet(low ? 8 : 16, low ? 3 : 6);
    if (name == "GateFrame") return meshes::GateFrame(low ? 1 : 3);
    if (name == "Magnet")
        return meshes::Magnet(kMagnetRed, kPoleSilver, low ? 8 : 16, low ? 6 : 14);
    if (name == "BlueMagnet")
        return meshes::Magnet(kMagnetBlue, kPoleSilver, low ? 8 : 16, low ? 6 : 14);
    return {};
}

MeshData BuildMesh(const Mesh& mesh, MeshDetail detail) {
    if (mesh.kind != MeshKind::Named) return BuildPrimitive(mesh.kind, detail);
    const int index = NamedMeshIndex(mesh.name);
    return index < 0 ? MeshData{} : BuildNamedMesh(static_cast<std::size_t>(index), detail);
}

}  // namespace rm
