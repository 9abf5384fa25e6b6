#pragma once
// ModelDescription: a model put together from the engine's shapes, each placed, turned, sized
// and tinted, as content describes one in models/ (see docs/models.md). BuildModel makes its
// mesh at each level of detail: round shapes are cut as finely as the built-in ones at that
// level, and a part may be left out of the coarser levels.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_detail.h"

namespace rm {

/// The shapes a model is made of. The first six are the built-in meshes in their usual sizes
/// (primitive_meshes.h); the others fill the unit box.
enum class ModelShape { Cube, Sphere, Cylinder, Capsule, Plane, Quad, RoundedBox, Cone, Torus, Arch };

/// "Cube", "RoundedBox", ...
const char* ModelShapeName(ModelShape shape);
/// The shape called NAME; false when there is none.
bool ParseModelShape(std::string_view name, ModelShape& out);
/// Every shape's name, joined by ", " (for messages that list the choices).
const char* ModelShapeNames();

/// The one size a shape has beside its scale, or null for a shape that has none: a rounded
/// box's "radius" (in the model's units, so the rounding keeps its shape however the box is
/// scaled), a ring's "thickness" and an arch's "inner" (shares of the width, 0 to 1).
const char* ModelShapeSizeName(ModelShape shape);

struct ModelPart {
    ModelShape shape = ModelShape::Cube;
    Vec3 position{0};
    Vec3 rotation{0};  // Euler angles in degrees, applied as a transform's
    Vec3 scale{1};     // a rounded box's size
    Color color = Color::White();  // multiplies the material's colour
    float size = 0;    // ModelShapeSizeName's value; 0 takes the shape's default
    /// The levels the part is drawn at, a bit per MeshDetail; all of them unless content says.
    uint8_t levels = (1u << kMeshDetailCount) - 1;

    bool DrawnAt(MeshDetail d) const { return (levels >> static_cast<int>(d)) & 1u; }
};

struct ModelDescription {
    std::vector<ModelPart> parts;
};

/// The shape's own value of ModelShapeSizeName when a part leaves it at 0.
float DefaultShapeSize(ModelShape shape);

/// DESCRIPTION's mesh at DETAIL: every part drawn at that level, in order.
MeshData BuildModel(const ModelDescription& description, MeshDetail detail);

/// How many vertices BuildModel makes at DETAIL, at most, without making them: each shape's
/// count at each level is the same whatever its place, turn, scale and colour.
std::size_t ModelVertexCount(const ModelDescription& description, MeshDetail detail);

/// What content may ask of the models: a window builds and uploads every vertex before it plays,
/// so a model file of 100,000 parts would hold it for minutes. The shipped models stay far below.
inline constexpr std::size_t kMaxModelParts = 512;
inline constexpr std::size_t kMaxModelVertices = 65536;         // one model at its finest level
inline constexpr std::size_t kMaxBuildModelVertices = 262144;   // every model of one content folder

}  // namespace rm
