/*
 * Checks how InstancedMeshPass turns the meshes of a DrawList into instanced draws, working on
 * plain data with no window opened. Sort fills two outputs that belong together: a flat array of
 * instances, and batches that each name a first and count range in it. The tests carry a number in
 * the red channel of each mesh and read it back from the instances to see the order. LevelFor is
 * tested alone first, then through Sort, which needs the projection and the screen size to know
 * how large a mesh appears.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "app/window/gl/instanced_mesh_pass.h"
#include "look/look.h"

namespace rm::app {
namespace {

// The tag rides in the red channel, so an instance can be traced back to its mesh after sorting.
// Alpha decides the group: 1 is opaque, a fraction is see-through and 0 is dropped.
MeshDraw Mesh(MeshKind kind, float alpha, float tag) {
    MeshDraw m;
    m.kind = kind;
    m.color = {tag, 0, 0, alpha};
    return m;
}

TEST(InstancedMeshPassSort, GroupsByKindOpaqueFirstAndKeepsOrderWithinAGroup) {
    DrawList list;
    list.meshes = {Mesh(MeshKind::Sphere, 1, 1),  Mesh(MeshKind::Cube, 0.5f, 2),
                   Mesh(MeshKind::Cube, 1, 3),    Mesh(MeshKind::Sphere, 1, 4),
                   Mesh(MeshKind::Cube, 0, 5),  // invisible: dropped
                   Mesh(MeshKind::Cube, 0.5f, 6), Mesh(MeshKind::Cube, 1, 7)};
    std::vector<InstancedMeshPass::Instance> instances;
    std::vector<InstancedMeshPass::Batch> batches;
    // Screen size 0 means the size on screen is unknown, so the level of detail cannot split the
    // groups counted below.
    InstancedMeshPass::Sort(list, 0, instances, batches);

    ASSERT_EQ(batches.size(), 3u);  // opaque cubes, opaque spheres, see-through cubes
    EXPECT_EQ(batches[0].kind, MeshKind::Cube);
    EXPECT_FALSE(batches[0].transparent);
    EXPECT_EQ(batches[1].kind, MeshKind::Sphere);
    EXPECT_TRUE(batches[2].transparent);
    std::vector<float> tags;
    for (const auto& i : instances) tags.push_back(i.color[0]);
    // Opaque cubes 3 and 7 come first, then opaque spheres 1 and 4, then see-through cubes 2 and
    // 6. Within each pair the order of the list is kept, and 5 is gone.
    EXPECT_EQ(tags, (std::vector<float>{3, 7, 1, 4, 2, 6}));
    for (const auto& b : batches) EXPECT_LE(b.first + b.count, instances.size());
}

TEST(InstancedMeshPassLevel, RoundShapesGetCoarserAsTheyShrinkOnScreen) {
    using Level = InstancedMeshPass::Level;
    // Coin is looked up by name, so the models have to be registered before that.
    look::RegisterLook();
    const MeshKind coin = NamedMeshKind("Coin");
    // The two rows that use the constants pin the boundaries: a size exactly at a threshold still
    // gets the finer level.
    const struct {
        MeshKind kind;
        float pixels;
        Level level;
    } cases[] = {
        {MeshKind::Sphere, 200, Level::High},
        {MeshKind::Sphere, InstancedMeshPass::kLowDetailPixels, Level::High},
        {MeshKind::Sphere, 30, Level::Low},
        {MeshKind::Capsule, InstancedMeshPass::kCoarseDetailPixels, Level::Low},
        {MeshKind::Capsule, 11, Level::Coarse},
        {MeshKind::Cylinder, 2, Level::Coarse},
        {MeshKind::Sphere, 0, Level::High},  // size unknown
        // Flat shapes are the same at every level; models without a coarse cut stay at low.
        {MeshKind::Cube, 2, Level::High},
        {MeshKind::Quad, 2, Level::High},
        {coin, 30, Level::Low},
        {coin, 2, Level::Low},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InstancedMeshPass::LevelFor(c.kind, c.pixels), c.level)
            << "kind " << static_cast<int>(c.kind) << " at " << c.pixels << " px";
}

TEST(InstancedMeshPassLevel, SortPutsNearAndFarSpheresInBatchesOfTheirLevel) {
    // A 60 degree camera on a 960 pixel screen: a unit sphere 5 units away is over 100 pixels
    // across, 200 units away about four.
    DrawList list;
    list.projection = glm::perspectiveLH_NO(glm::radians(60.f), 0.5625f, 0.3f, 1000.f);
    auto sphere = [](float z, float tag) {
        MeshDraw m = Mesh(MeshKind::Sphere, 1, tag);
        m.model = glm::translate(Mat4(1.f), Vec3(0, 0, z));
        return m;
    };
    // Half the screen, 480, times 1/tan(30°), about 1.73, over the distance gives roughly 4, 166,
    // 33 and 4 pixels. The list is deliberately not in level order, so Sort has to regroup it.
    list.meshes = {sphere(200, 1), sphere(5, 2), sphere(25, 3), sphere(210, 4)};
    std::vector<InstancedMeshPass::Instance> instances;
    std::vector<InstancedMeshPass::Batch> batches;
    InstancedMeshPass::Sort(list, 960, instances, batches);
    ASSERT_EQ(batches.size(), 3u);
    using Level = InstancedMeshPass::Level;
    const Level levels[] = {Level::High, Level::Low, Level::Coarse};
    const std::size_t counts[] = {1, 1, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(batches[i].level, levels[i]);
        EXPECT_EQ(batches[i].count, counts[i]);
    }
    // Tags 1 and 4 share the coarse batch, and 1 leads because it was listed first.
    EXPECT_EQ(instances[batches[2].first].color[0], 1);
    // With no screen size every mesh is drawn in full.
    InstancedMeshPass::Sort(list, 0, instances, batches);
    // The outputs are reused from the call above, so a single batch also shows that Sort replaces
    // their contents instead of appending.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].level, Level::High);
}

}  // namespace
}  // namespace rm::app
