// The built-in shapes and the game's models, as the window gets them: well formed at every
// level of detail.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/common/content_setup.h"
#include "look/look.h"
#include "platform/content/type_registry.h"
#include "look/model_shapes.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/model_library.h"

namespace rm {
namespace {

struct MeshCase {
    Mesh mesh;
    Vec3 min, max;  // bounds
    bool closed;    // a solid: no holes, every edge shared by two triangles wound against it
    bool round;     // cut more coarsely at low detail
    bool coarse;    // cut more coarsely still at coarse detail (others give their low mesh)
};

std::string CaseName(const MeshCase& c) {
    return c.mesh.kind == MeshKind::Named ? c.mesh.name : MeshKindName(c.mesh.kind);
}

// Vertices that sit on the same point (within a hair), as one index each: the builder splits
// vertices at sharp edges and seams, but the surface must still join there.
std::vector<std::size_t> Welded(const MeshData& m) {
    std::vector<std::size_t> id(m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        id[i] = i;
        for (std::size_t j = 0; j < i; ++j)
            if (glm::length(m.vertices[i].position - m.vertices[j].position) < 1e-4f) {
                id[i] = id[j];
                break;
            }
    }
    return id;
}

// Sum over triangles of a . (b x c) / 6: the enclosed volume, positive when wound outward.
float SignedVolume(const MeshData& m) {
    double v = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                   c = m.vertices[m.indices[i + 2]].position;
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

class MeshBuilderTest : public ::testing::TestWithParam<MeshCase> {
protected:
    void SetUp() override { look::RegisterLook(); }
};

const char* DetailName(MeshDetail d) {
    switch (d) {
        case MeshDetail::High: return "high detail";
        case MeshDetail::Low: return "low detail";
        case MeshDetail::Coarse: break;
    }
    return "coarse detail";
}

TEST_P(MeshBuilderTest, IsWellFormedAtEveryDetail) {
    const MeshCase& c = GetParam();
    for (MeshDetail detail : {MeshDetail::High, MeshDetail::Low, MeshDetail::Coarse}) {
        SCOPED_TRACE(DetailName(detail));
        const MeshData m = BuildMesh(c.mesh, detail);
        ASSERT_FALSE(m.vertices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        for (const MeshData::Vertex& v : m.vertices)
            ASSERT_NEAR(glm::length(v.normal), 1.f, 1e-4f) << "at " << v.position.x << ", "
                                                            << v.position.y << ", " << v.position.z;
        // Never outside the box; a six-sided coarse cut reaches it across its corners but falls
        // short across its flats, by 1 - cos 30 degrees of the radius.
        const float shortBy =
            detail == MeshDetail::Coarse && c.coarse ? 0.5f * (1 - std::cos(math::kPi / 6)) : 0;
        const Vec3 lo = m.BoundsMin(), hi = m.BoundsMax();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(lo[i], c.min[i] - 1e-3f) << "axis " << i;
            EXPECT_LE(lo[i], c.min[i] + shortBy + 1e-3f) << "axis " << i;
            EXPECT_LE(hi[i], c.max[i] + 1e-3f) << "axis " << i;
            EXPECT_GE(hi[i], c.max[i] - shortBy - 1e-3f) << "axis " << i;
        }
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const MeshData::Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                                   &d = m.vertices[m.indices[i + 2]];
            const Vec3 n = glm::cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << i / 3;
            // Wound the way its vertices' normals point (the instanced pass culls back faces).
            EXPECT_GT(glm::dot(glm::normalize(n), glm::normalize(a.normal + b.normal + d.normal)),
                      0.2f)
                << "triangle " << i / 3 << " faces against its normals";
        }
        if (!c.closed) continue;
        // Every edge once each way: no holes, no flipped patch; and the whole encloses space
        // on the normals' side.
        const std::vector<std::size_t> id = Welded(m);
        std::map<std::pair<std::size_t, std::size_t>, int> edges;
        for (std::size_t i = 0; i < m.indices.size(); i += 3)
            for (int k = 0; k < 3; ++k) {
                const std::size_t p = id[m.indices[i + k]], q = id[m.indices[i + (k + 1) % 3]];
                ++edges[{p, q}];
            }
        int open = 0;
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            if (count != 1 || back == edges.end() || back->second != 1) ++open;
        }
        EXPECT_EQ(open, 0) << "edges without exactly one partner";
        const Vec3 box = c.max - c.min;
        EXPECT_GT(SignedVolume(m), 0.f);
        EXPECT_LT(SignedVolume(m), box.x * box.y * box.z * 1.001f);
    }
}

TEST_P(MeshBuilderTest, LowerDetailsCutRoundShapesCoarser) {
    const MeshCase& c = GetParam();
    const std::size_t high = BuildMesh(c.mesh, MeshDetail::High).TriangleCount();
    const MeshData lowMesh = BuildMesh(c.mesh, MeshDetail::Low);
    const MeshData coarseMesh = BuildMesh(c.mesh, MeshDetail::Coarse);
    const std::size_t low = lowMesh.TriangleCount(), coarse = coarseMesh.TriangleCount();
    if (c.round)
        EXPECT_LT(low, high);
    else
        EXPECT_EQ(low, high);
    if (c.coarse) {
        EXPECT_LT(coarse, low);
    } else {
        // No cut of its own: exactly the low mesh, so drawing it coarse costs nothing extra.
        ASSERT_EQ(coarse, low);
        for (std::size_t i = 0; i < lowMesh.vertices.size(); ++i) {
            ASSERT_EQ(coarseMesh.vertices[i].position, lowMesh.vertices[i].position);
        }
    }
    if (c.mesh.kind != MeshKind::Named) {
        EXPECT_EQ(HasCoarseCut(c.mesh.kind), c.coarse);
    }
}

TEST_P(MeshBuilderTest, OnlyTheMagnetsCarryTheirOwnColours) {
    const MeshCase& c = GetParam();
    const bool coloured = c.mesh.name == "Magnet" || c.mesh.name == "BlueMagnet";
    std::set<std::tuple<float, float, float, float>> colours;
    for (const MeshData::Vertex& v : BuildMesh(c.mesh).vertices)
        colours.insert({v.color.r, v.color.g, v.color.b, v.color.a});
    if (coloured) {
        EXPECT_EQ(colours.size(), 2u) << "a body and a pole colour";
    } else {
        ASSERT_EQ(colours.size(), 1u);
        EXPECT_EQ(*colours.begin(), std::make_tuple(1.f, 1.f, 1.f, 1.f));
    }
}

// Everything the builder makes: the built-in shapes in their usual sizes, and every named model.
std::vector<MeshCase> AllMeshes() {
    look::RegisterLook();  // before the named meshes below look their models up
    std::vector<MeshCase> cases = {
        {Mesh::Of(MeshKind::Cube), Vec3(-0.5f), Vec3(0.5f), true, false, false},
        {Mesh::Of(MeshKind::Sphere), Vec3(-0.5f), Vec3(0.5f), true, true, true},
        {Mesh::Of(MeshKind::Cylinder), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, true, true},
        {Mesh::Of(MeshKind::Capsule), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true, true, true},
        {Mesh::Of(MeshKind::Plane), {-5, 0, -5}, {5, 0, 5}, false, false, false},
        {Mesh::Of(MeshKind::Quad), {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false, false, false},
        {Mesh::Named("RoundedBox"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
        {Mesh::Named("SoftBox"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
        {Mesh::Named("MagnetArch"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
        {Mesh::Named("Coin"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
        {Mesh::Named("Bullet"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
        {Mesh::Named("GateFrame"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
        {Mesh::Named("Magnet"), {-0.5f, -0.5f, -0.12f}, {0.5f, 0.5f, 0.12f}, true, true, false},
        {Mesh::Named("BlueMagnet"), {-0.5f, -0.5f, -0.12f}, {0.5f, 0.5f, 0.12f}, true, true,
         false},
        {Mesh::Named("Meadow"), {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false, false, false},
        {Mesh::Named("HatCone"), Vec3(-0.5f), Vec3(0.5f), true, true, false},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Meshes, MeshBuilderTest, ::testing::ValuesIn(AllMeshes()),
                         [](const ::testing::TestParamInfo<MeshCase>& info) {
                             return CaseName(info.param);
                         });

TEST(MeshBuilder, EveryModelHasACaseAndUnknownNamesBuildNothing) {
    look::RegisterLook();
    std::set<std::string> tested;
    for (const MeshCase& c : AllMeshes())
        if (c.mesh.kind == MeshKind::Named) tested.insert(c.mesh.name);
    const ModelLibrary& models = ModelLibrary::Shared();
    for (int32_t i = 0; i < static_cast<int32_t>(models.Count()); ++i) {
        const std::string& name = models.Name(ModelId{i});
        EXPECT_TRUE(tested.count(name)) << name << " has no case above";
        EXPECT_EQ(models.Find(name), ModelId{i});
    }
    EXPECT_FALSE(models.Find("no such mesh"));
    EXPECT_TRUE(BuildMesh(Mesh::Named("no such mesh")).vertices.empty());
    EXPECT_TRUE(BuildPrimitive(MeshKind::Named).vertices.empty());
}

TEST(MeshBuilder, TheGameAndEveryModeAddTheirModelsWithoutTakingEachOthersNames) {
    TypeRegistry types;
    app::RegisterContentTypes(types);  // as both programs do before reading content
    for (const ModelLibrary::Refusal& r : ModelLibrary::Shared().refusals()) ADD_FAILURE() << r.place << ": " << r.message;
}

TEST(MeshBuilder, FlatShapesFaceTheirSide) {
    for (const MeshData::Vertex& v : BuildPrimitive(MeshKind::Plane).vertices)
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    for (const MeshData::Vertex& v : BuildPrimitive(MeshKind::Quad).vertices)
        EXPECT_EQ(v.normal, Vec3(0, 0, -1));
}

TEST(MeshBuilder, TheBulletPointsAlongPlusZWithItsRimAtTheBase) {
    look::RegisterLook();
    const MeshData m = BuildMesh(Mesh::Named("Bullet"));
    for (const MeshData::Vertex& v : m.vertices) {
        const Vec3 p = v.position * Vec3(1, 1, 3);  // at the scale it is made for
        const float radius = glm::length(Vec2(p));
        // Only the rim reaches the full diameter; the head narrows to a point on the axis.
        if (radius > 0.48f) {
            EXPECT_LT(p.z, -1.2f);
        }
        if (p.z > 1.45f) {
            EXPECT_LT(radius, 0.1f);
        }
    }
}

TEST(MeshBuilder, TheGateFrameLeavesRoomForAPanel) {
    look::RegisterLook();
    using S = look::GateFrameSize;
    EXPECT_GE(S::kOpeningWidth, 2.95f);
    EXPECT_GE(S::kOpeningHeight, 3.0f);
    // Nothing of the frame inside the opening, at the scale it is made for (base at y = 0).
    for (const MeshData::Vertex& v : BuildMesh(Mesh::Named("GateFrame")).vertices) {
        const Vec3 p = v.position * Vec3(S::kWidth, S::kHeight, S::kDepth) +
                       Vec3(0, S::kHeight / 2, 0);
        EXPECT_TRUE(std::abs(p.x) >= S::kOpeningWidth / 2 - 1e-3f ||
                    p.y >= S::kOpeningHeight - 1e-3f)
            << p.x << ", " << p.y;
    }
}

TEST(MeshBuilder, MagnetPolesAreTheLegEndsInTheirOwnColour) {
    look::RegisterLook();
    const MeshData red = BuildMesh(Mesh::Named("Magnet"));
    const MeshData blue = BuildMesh(Mesh::Named("BlueMagnet"));
    // The lowest vertices are pole, the highest body; the two magnets differ only in body.
    auto colourAt = [](const MeshData& m, bool lowest) {
        const MeshData::Vertex* pick = &m.vertices[0];
        for (const MeshData::Vertex& v : m.vertices)
            if (lowest ? v.position.y < pick->position.y : v.position.y > pick->position.y)
                pick = &v;
        return pick->color;
    };
    const Color pole = colourAt(red, true), body = colourAt(red, false);
    EXPECT_NE(pole, body);
    EXPECT_EQ(colourAt(blue, true), pole);
    EXPECT_NE(colourAt(blue, false), body);
    for (const MeshData::Vertex& v : red.vertices) {
        // Pole colour only on the lower part of the legs, and the U open between them.
        if (v.color == pole) {
            EXPECT_LT(v.position.y, -0.2f);
        }
        if (v.position.y < 0) {
            EXPECT_GT(std::abs(v.position.x), 0.25f);
        }
    }
}

}  // namespace
}  // namespace rm
