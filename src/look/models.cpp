#include "look/look.h"

#include "look/model_shapes.h"
#include "platform/render/model_library.h"
#include "platform/render/primitive_meshes.h"

namespace rm::look {
namespace {

const Color kMagnetRed = Color::Hex(0xd8342c), kMagnetBlue = Color::Hex(0x2f5fd0);
const Color kPoleSilver = Color::Hex(0xdfe3ea);

// The models have no coarse cut: past their low one they lose their shape first.
bool IsLow(MeshDetail detail) { return detail != MeshDetail::High; }

}  // namespace

void RegisterModels() {
    ModelLibrary& models = ModelLibrary::Shared();
    models.Add("RoundedBox", [](MeshDetail d) { return meshes::RoundedBox(0.12f, IsLow(d) ? 2 : 4); });
    models.Add("SoftBox", [](MeshDetail d) { return meshes::RoundedBox(0.3f, IsLow(d) ? 2 : 4); });
    models.Add("MagnetArch", [](MeshDetail d) {
        return meshes::Arch(0.54f, IsLow(d) ? 8 : 12, IsLow(d) ? 8 : 16);
    });
    models.Add("Coin", [](MeshDetail d) { return Coin(IsLow(d) ? 12 : 24); });
    models.Add("Bullet", [](MeshDetail d) { return Bullet(IsLow(d) ? 8 : 16, IsLow(d) ? 3 : 6, !IsLow(d)); });
    models.Add("GateFrame", [](MeshDetail d) { return GateFrame(IsLow(d) ? 1 : 3); });
    models.Add("Magnet", [](MeshDetail d) {
        return Magnet(kMagnetRed, kPoleSilver, IsLow(d) ? 8 : 16, IsLow(d) ? 6 : 14);
    });
    models.Add("BlueMagnet", [](MeshDetail d) {
        return Magnet(kMagnetBlue, kPoleSilver, IsLow(d) ? 8 : 16, IsLow(d) ? 6 : 14);
    });
    // The party-hat look's hat.
    models.Add("HatCone", [](MeshDetail d) { return meshes::Cone(IsLow(d) ? 12 : 24); });
    // The scenery's ground: cut into cells so that the fog, worked out per vertex, fades it.
    models.Add("Meadow", [](MeshDetail) { return Meadow(32); });
}

}  // namespace rm::look
