#include <gtest/gtest.h>

#include <string>

#include "app/window/gl/mesh_geometry.h"

namespace rm::app {
namespace {

struct KindCase {
    MeshKind kind;
    const char* name;
    Vec3 min, max;  // bounds
    bool closed;    // a solid: every triangle faces away from the centre
};

class MeshGeometryTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(MeshGeometryTest, HasTheUsualBoundsUnitNormalsAndOutwardTriangles) {
    const KindCase& c = GetParam();
    const MeshGeometry g = BuildMesh(c.kind);
    ASSERT_FALSE(g.vertices.empty());
    ASSERT_EQ(g.indices.size() % 3, 0u);
    Vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : g.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-4f);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(lo[i], c.min[i], 1e-4f) << "axis " << i;
        EXPECT_NEAR(hi[i], c.max[i], 1e-4f) << "axis " << i;
    }
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        ASSERT_LT(g.indices[i + 2], g.vertices.size());
        const Vec3 a = g.vertices[g.indices[i]].position, b = g.vertices[g.indices[i + 1]].position,
                   d = g.vertices[g.indices[i + 2]].position;
        const Vec3 n = glm::cross(b - a, d - a);
        ASSERT_GT(glm::length(n), 0.f) << "degenerate triangle " << i / 3;
        // Solids are convex around their centre; flat ones face along their vertex normals.
        const Vec3 outward = c.closed ? (a + b + d) / 3.f : g.vertices[g.indices[i]].normal;
        EXPECT_GT(glm::dot(n, outward), 0.f) << "triangle " << i / 3 << " faces inward";
        // Vertex normals agree with the face they belong to.
        EXPECT_GT(glm::dot(glm::normalize(n), g.vertices[g.indices[i]].normal), 0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MeshGeometryTest,
    ::testing::Values(
        KindCase{MeshKind::Cube, "Cube", Vec3(-0.5f), Vec3(0.5f), true},
        KindCase{MeshKind::Sphere, "Sphere", Vec3(-0.5f), Vec3(0.5f), true},
        KindCase{MeshKind::Cylinder, "Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        KindCase{MeshKind::Capsule, "Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        KindCase{MeshKind::Plane, "Plane", {-5, 0, -5}, {5, 0, 5}, false},
        KindCase{MeshKind::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
        // The game's own models fill the unit box; the arch and the coin's recessed faces are
        // not convex, so their triangles are checked against their own normals.
        KindCase{MeshKind::RoundedBox, "RoundedBox", Vec3(-0.5f), Vec3(0.5f), true},
        KindCase{MeshKind::SoftBox, "SoftBox", Vec3(-0.5f), Vec3(0.5f), true},
        KindCase{MeshKind::MagnetArch, "MagnetArch", Vec3(-0.5f), Vec3(0.5f), false},
        KindCase{MeshKind::Coin, "Coin", Vec3(-0.5f), Vec3(0.5f), false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(MeshGeometry, FlatKindsFaceTheirSide) {
    for (const MeshVertex& v : BuildMesh(MeshKind::Plane).vertices)
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    for (const MeshVertex& v : BuildMesh(MeshKind::Quad).vertices)
        EXPECT_EQ(v.normal, Vec3(0, 0, -1));
}

}  // namespace
}  // namespace rm::app
