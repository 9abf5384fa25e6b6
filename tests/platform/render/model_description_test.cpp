// Models put together from the engine's shapes: every shape whole and wound outward at every
// level, in its documented size; parts placed, turned, sized and tinted as described, mirrored
// ones still facing out, and parts left out of the levels they are not drawn at.

#include "platform/render/model_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace rm {
namespace {

// Sum over triangles of a . (b x c) / 6: the enclosed volume, positive when wound outward.
float SignedVolume(const MeshData& m) {
    double v = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

MeshData One(const ModelPart& part, MeshDetail detail = MeshDetail::High) {
    return BuildModel(ModelDescription{{part}}, detail);
}

void ExpectNear(Vec3 got, Vec3 want, const char* what) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], want[axis], 2e-3f) << what << " axis " << axis;
}

TEST(ModelDescription, EveryShapeIsWholeInItsSizeAtEveryLevel) {
    // Row: the shape, its size value (0: the default), its bounds, a solid, cut coarser far off.
    struct Row {
        ModelShape shape;
        float size;
        Vec3 min, max;
        bool solid, round;
    };
    const Row rows[] = {
        {ModelShape::Cube, 0, Vec3(-0.5f), Vec3(0.5f), true, false},
        {ModelShape::Sphere, 0, Vec3(-0.5f), Vec3(0.5f), true, true},
        {ModelShape::Cylinder, 0, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, true},
        {ModelShape::Capsule, 0, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, true},
        {ModelShape::Plane, 0, {-5, 0, -5}, {5, 0, 5}, false, false},
        {ModelShape::Quad, 0, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false, false},
        {ModelShape::RoundedBox, 0.2f, Vec3(-0.5f), Vec3(0.5f), true, true},
        {ModelShape::Cone, 0, Vec3(-0.5f), Vec3(0.5f), true, true},
        {ModelShape::Torus, 0.4f, {-0.5f, -0.1f, -0.5f}, {0.5f, 0.1f, 0.5f}, true, true},
        {ModelShape::Arch, 0.5f, Vec3(-0.5f), Vec3(0.5f), true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ModelShapeName(row.shape));
        ModelShape parsed{};
        ASSERT_TRUE(ParseModelShape(ModelShapeName(row.shape), parsed));
        EXPECT_EQ(parsed, row.shape);
        ModelPart part;
        part.shape = row.shape;
        part.size = row.size;
        std::size_t previous = 0;
        for (MeshDetail d : {MeshDetail::High, MeshDetail::Low, MeshDetail::Coarse}) {
            SCOPED_TRACE(static_cast<int>(d));
            const MeshData m = One(part, d);
            ASSERT_FALSE(m.vertices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
            for (const MeshData::Vertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
            if (d == MeshDetail::High) {
                ExpectNear(m.BoundsMin(), row.min, "min");
                ExpectNear(m.BoundsMax(), row.max, "max");
            }
            for (int axis = 0; axis < 3; ++axis) {  // six sides round fall short of the box
                EXPECT_GE(m.BoundsMin()[axis], row.min[axis] - 1e-4f);
                EXPECT_LE(m.BoundsMax()[axis], row.max[axis] + 1e-4f);
            }
            if (row.solid) {
                EXPECT_GT(SignedVolume(m), 0.f) << "wound outward";
            }
            if (row.round && d == MeshDetail::Low) {
                EXPECT_LT(m.vertices.size(), previous);
            }
            previous = m.vertices.size();
        }
    }
    ModelShape none{};
    EXPECT_FALSE(ParseModelShape("cube", none));
}

TEST(ModelDescription, APartIsPlacedTurnedSizedAndTinted) {
    ModelPart part;
    part.position = {1, 2, 3};
    part.rotation = {0, 90, 0};  // +x turns to -z
    part.scale = {2, 1, 0.5f};
    part.color = Color{0.5f, 1, 0.25f, 1};
    const MeshData m = One(part);
    ExpectNear(m.BoundsMin(), {0.75f, 1.5f, 2}, "min");
    ExpectNear(m.BoundsMax(), {1.25f, 2.5f, 4}, "max");
    EXPECT_NEAR(SignedVolume(m), 1.f, 1e-4f);
    for (const MeshData::Vertex& v : m.vertices) {
        EXPECT_EQ(v.color, part.color);
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
    }

    // A mirroring scale still gives a surface that faces out, whatever the shape.
    for (ModelShape shape : {ModelShape::Cone, ModelShape::RoundedBox, ModelShape::Arch}) {
        SCOPED_TRACE(ModelShapeName(shape));
        ModelPart mirrored;
        mirrored.shape = shape;
        mirrored.scale = {-1, 1, 1};
        EXPECT_GT(SignedVolume(One(mirrored)), 0.f);
    }

    // A rounded box is made at its size: its radius is the model's, not stretched by the scale.
    ModelPart slab;
    slab.shape = ModelShape::RoundedBox;
    slab.scale = {4, 1, 1};
    slab.size = 0.25f;
    const MeshData s = One(slab);
    ExpectNear(s.BoundsMin(), {-2, -0.5f, -0.5f}, "slab min");
    float flatTopReach = 0;  // a box stretched from the unit one would stop its top at 1
    for (const MeshData::Vertex& v : s.vertices)
        if (v.normal.y > 0.9999f) flatTopReach = std::max(flatTopReach, std::fabs(v.position.x));
    EXPECT_NEAR(flatTopReach, 1.75f, 1e-3f);
}

TEST(ModelDescription, APartIsDrawnOnlyAtItsLevels) {
    ModelPart body, detail;
    body.shape = ModelShape::Cube;
    detail.shape = ModelShape::Sphere;
    detail.levels = 1u << static_cast<int>(MeshDetail::High);
    const ModelDescription model{{body, detail}};
    EXPECT_GT(BuildModel(model, MeshDetail::High).TriangleCount(), 12u);
    EXPECT_EQ(BuildModel(model, MeshDetail::Low).TriangleCount(), 12u);
    EXPECT_EQ(BuildModel(model, MeshDetail::Coarse).TriangleCount(), 12u);
    EXPECT_TRUE(BuildModel(ModelDescription{}, MeshDetail::High).vertices.empty());
}

}  // namespace
}  // namespace rm
