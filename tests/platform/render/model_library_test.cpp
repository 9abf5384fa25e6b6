// The model library: models registered by name, looked up by name, built once per level.

#include "platform/render/model_library.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_builder.h"

namespace rm {
namespace {

// A model whose mesh says which builder made it and at what level (in its vertex count).
struct CountingBuilder {
    int* calls;
    int vertices;
    MeshData operator()(MeshDetail detail) const {
        ++*calls;
        MeshData m;
        m.vertices.resize(static_cast<std::size_t>(vertices + static_cast<int>(detail)));
        return m;
    }
};

TEST(ModelLibraryTest, ModelsAreFoundByNameAndBuiltOncePerLevel) {
    ModelLibrary models;
    int crateCalls = 0, barrelCalls = 0;
    const ModelId crate = models.Add("Crate", CountingBuilder{&crateCalls, 10});
    const ModelId barrel = models.Add("Barrel", CountingBuilder{&barrelCalls, 20});
    EXPECT_EQ(crate, ModelId{0});
    EXPECT_EQ(barrel, ModelId{1});
    EXPECT_EQ(models.Find("Barrel"), barrel);
    EXPECT_EQ(models.Name(barrel), "Barrel");
    EXPECT_EQ(models.NameList(), "Crate, Barrel");
    EXPECT_EQ(crateCalls, 0) << "nothing is built before it is asked for";

    const MeshData* high = &models.Get(crate);
    EXPECT_EQ(high->vertices.size(), 10u);
    EXPECT_EQ(models.Get(crate, MeshDetail::Coarse).vertices.size(), 12u);
    EXPECT_EQ(&models.Get(crate), high) << "kept, not built again";
    EXPECT_EQ(crateCalls, 2);
    EXPECT_EQ(barrelCalls, 0);
}

TEST(ModelLibraryTest, ANameAddedAgainKeepsItsIdAndTakesTheNewBuilder) {
    ModelLibrary models;
    int first = 0, second = 0;
    const ModelId crate = models.Add("Crate", CountingBuilder{&first, 10});
    models.Get(crate);
    EXPECT_EQ(models.Add("Crate", CountingBuilder{&second, 30}), crate);
    EXPECT_EQ(models.Count(), 1u);
    EXPECT_EQ(models.Get(crate).vertices.size(), 30u);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(ModelLibraryTest, UnknownNamesAndIdsGiveNothing) {
    ModelLibrary models;
    models.Add("Crate", [](MeshDetail) { return BuildPrimitive(MeshKind::Cube); });
    for (const char* name : {"", "crate", "Crate ", "Barrel"}) EXPECT_FALSE(models.Find(name)) << name;
    for (ModelId id : {ModelId{}, ModelId{1}, ModelId{-7}}) {
        EXPECT_TRUE(models.Get(id).vertices.empty());
        EXPECT_EQ(models.Name(id), "");
    }
}

TEST(ModelLibraryTest, ANamedMeshFindsItsModelInTheSharedLibrary) {
    const ModelId id = ModelLibrary::Shared().Add(
        "TestOnlyCube", [](MeshDetail) { return BuildPrimitive(MeshKind::Cube); });
    const Mesh mesh = Mesh::Named("TestOnlyCube");
    EXPECT_EQ(mesh.model, id);
    EXPECT_EQ(BuildMesh(mesh).TriangleCount(), 12u);
    EXPECT_FALSE(Mesh::Named("NoSuchModel").model);
    EXPECT_TRUE(BuildMesh(Mesh::Named("NoSuchModel")).vertices.empty());
}

}  // namespace
}  // namespace rm
