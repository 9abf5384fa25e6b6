#include <gtest/gtest.h>

#include "app/window/gl/instanced_mesh_pass.h"

namespace rm::app {
namespace {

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
    InstancedMeshPass::Sort(list, 0, instances, batches);

    ASSERT_EQ(batches.size(), 3u);  // opaque cubes, opaque spheres, see-through cubes
    EXPECT_EQ(batches[0].kind, MeshKind::Cube);
    EXPECT_FALSE(batches[0].transparent);
    EXPECT_EQ(batches[1].kind, MeshKind::Sphere);
    EXPECT_TRUE(batches[2].transparent);
    std::vector<float> tags;
    for (const auto& i : instances) tags.push_back(i.color[0]);
    EXPECT_EQ(tags, (std::vector<float>{3, 7, 1, 4, 2, 6}));
    for (const auto& b : batches) EXPECT_LE(b.first + b.count, instances.size());
}

}  // namespace
}  // namespace rm::app
