#include "platform/render/model_description.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_stitch.h"
#include "platform/render/primitive_meshes.h"

namespace rm {
namespace {

constexpr std::array<std::pair<ModelShape, const char*>, 10> kShapes{{
    {ModelShape::Cube, "Cube"},
    {ModelShape::Sphere, "Sphere"},
    {ModelShape::Cylinder, "Cylinder"},
    {ModelShape::Capsule, "Capsule"},
    {ModelShape::Plane, "Plane"},
    {ModelShape::Quad, "Quad"},
    {ModelShape::RoundedBox, "RoundedBox"},
    {ModelShape::Cone, "Cone"},
    {ModelShape::Torus, "Torus"},
    {ModelShape::Arch, "Arch"},
}};

// How finely the shapes of the unit box are cut at each level: the cone as the built-in round
// shapes (16, 8 and 6 sides), rings a little finer around, a rounded box's quarter round in 4
// steps near and 2 past that (where a small one shows no difference).
struct ShapeCuts {
    int sides, tubeSides, quarterSteps;
};
ShapeCuts ShapeCutsFor(MeshDetail d) {
    switch (d) {
        case MeshDetail::High: return {16, 12, 4};
        case MeshDetail::Low: return {8, 8, 2};
        case MeshDetail::Coarse: break;
    }
    return {6, 6, 2};
}

MeshData Shape(const ModelPart& part, MeshDetail detail) {
    const ShapeCuts cuts = ShapeCutsFor(detail);
    const float size = part.size > 0 ? part.size : DefaultShapeSize(part.shape);
    switch (part.shape) {
        case ModelShape::Cube: return BuildPrimitive(MeshKind::Cube, detail);
        case ModelShape::Sphere: return BuildPrimitive(MeshKind::Sphere, detail);
        case ModelShape::Cylinder: return BuildPrimitive(MeshKind::Cylinder, detail);
        case ModelShape::Capsule: return BuildPrimitive(MeshKind::Capsule, detail);
        case ModelShape::Plane: return BuildPrimitive(MeshKind::Plane, detail);
        case ModelShape::Quad: return BuildPrimitive(MeshKind::Quad, detail);
        case ModelShape::RoundedBox: {
            // Made at its size, so that the radius is the model's own and stays round.
            MeshData m;
            stitch::RoundedBox(m, Vec3(0), glm::abs(part.scale), size, cuts.quarterSteps);
            return m;
        }
        case ModelShape::Cone: return meshes::Cone(cuts.sides);
        case ModelShape::Torus: return meshes::Torus(size, cuts.sides + cuts.sides / 2, cuts.tubeSides);
        case ModelShape::Arch: return meshes::Arch(size, cuts.tubeSides, cuts.sides);
    }
    return {};
}

// Appends PART's shape to OUT, placed, turned, sized and tinted.
void AddPart(MeshData& out, const ModelPart& part, MeshDetail detail) {
    const MeshData shape = Shape(part, detail);
    // A rounded box is made at its size: only a mirroring scale is left to apply.
    const Vec3 scale = part.shape == ModelShape::RoundedBox ? glm::sign(part.scale) : part.scale;
    const Quat turn = math::EulerToQuat(part.rotation);
    const auto base = static_cast<uint32_t>(out.vertices.size());
    for (MeshData::Vertex v : shape.vertices) {
        v.position = part.position + turn * (v.position * scale);
        // Normals take the inverse of the scale, then the turn.
        v.normal = glm::normalize(turn * (v.normal / scale));
        v.color = {v.color.r * part.color.r, v.color.g * part.color.g, v.color.b * part.color.b,
                   v.color.a * part.color.a};
        out.vertices.push_back(v);
    }
    // A mirroring scale turns the surface inside out: the triangles' order turns with it.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        out.indices.push_back(base + shape.indices[i]);
        out.indices.push_back(base + shape.indices[mirrored ? i + 2 : i + 1]);
        out.indices.push_back(base + shape.indices[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace

const char* ModelShapeName(ModelShape shape) {
    for (const auto& [s, name] : kShapes)
        if (s == shape) return name;
    return "Cube";
}

bool ParseModelShape(std::string_view name, ModelShape& out) {
    for (const auto& [s, n] : kShapes) {
        if (name == n) {
            out = s;
            return true;
        }
    }
    return false;
}

const char* ModelShapeNames() {
    return "Cube, Sphere, Cylinder, Capsule, Plane, Quad, RoundedBox, Cone, Torus, Arch";
}

const char* ModelShapeSizeName(ModelShape shape) {
    switch (shape) {
        case ModelShape::RoundedBox: return "radius";
        case ModelShape::Torus: return "thickness";
        case ModelShape::Arch: return "inner";
        default: return nullptr;
    }
}

float DefaultShapeSize(ModelShape shape) {
    switch (shape) {
        case ModelShape::RoundedBox: return 0.1f;
        case ModelShape::Torus: return 0.4f;
        case ModelShape::Arch: return 0.5f;
        default: return 0;
    }
}

MeshData BuildModel(const ModelDescription& description, MeshDetail detail) {
    MeshData m;
    for (const ModelPart& part : description.parts)
        if (part.DrawnAt(detail)) AddPart(m, part, detail);
    return m;
}

std::size_t ModelVertexCount(const ModelDescription& description, MeshDetail detail) {
    // Each shape's count at each level, made once from a part of it at the default size (a
    // rounded box small enough to have its flat middles: the most it makes).
    static const auto counts = [] {
        std::array<std::array<std::size_t, kMeshDetailCount>, kShapes.size()> table{};
        for (std::size_t s = 0; s < kShapes.size(); ++s)
            for (int d = 0; d < kMeshDetailCount; ++d) {
                ModelPart part;
                part.shape = kShapes[s].first;
                table[s][static_cast<std::size_t>(d)] = Shape(part, static_cast<MeshDetail>(d)).vertices.size();
            }
        return table;
    }();
    std::size_t total = 0;
    for (const ModelPart& part : description.parts) {
        if (!part.DrawnAt(detail)) continue;
        for (std::size_t s = 0; s < kShapes.size(); ++s)
            if (kShapes[s].first == part.shape) total += counts[s][static_cast<std::size_t>(detail)];
    }
    return total;
}

}  // namespace rm
