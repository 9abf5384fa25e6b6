// The model library: models registered by name, looked up by name, built once per level.

#include "platform/render/model_library.h"

#include <gtest/gtest.h>

#include "platform/content/content_validator.h"
#include "platform/render/mesh_builder.h"

namespace rm {
namespace {

// A model whose mesh says which builder made it and at what level (in its vertex count).
struct CountingBuilder {
    // Points at a counter in the test, so every copy of the builder counts in one place. The
    // counter must outlive any library that can still call the builder.
    int* calls;
    int vertices;
    MeshData operator()(MeshDetail detail) const {
        ++*calls;
        MeshData m;
        // The level is added to the base count, so a base of 10 gives 10 vertices at High and 12
        // at Coarse. The size alone then tells which builder ran and for which level.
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

    // The address is kept, not a copy, so the later comparison proves that the same stored mesh
    // comes back, even after another level of the model was built in between.
    const MeshData* high = &models.Get(crate);
    EXPECT_EQ(high->vertices.size(), 10u);
    EXPECT_EQ(models.Get(crate, MeshDetail::Coarse).vertices.size(), 12u);
    EXPECT_EQ(&models.Get(crate), high) << "kept, not built again";
    // Three calls to Get but two builds: one for High, one for Coarse, and the repeated High is
    // served from what was kept.
    EXPECT_EQ(crateCalls, 2);
    EXPECT_EQ(barrelCalls, 0);
}

// One line of code that adds a model, run as often as a registration runs.
ModelId AddFromOnePlace(ModelLibrary& models, const char* name, ModelBuilder builder) {
    // Both adds in the next test go through this line, so they count as one place. Written out
    // twice in the test body they would be two places, and the second add would be refused.
    return models.Add(name, std::move(builder));
}

TEST(ModelLibraryTest, ANameAddedAgainByItsOwnPlaceKeepsItsIdAndTakesTheNewBuilder) {
    ModelLibrary models;
    int first = 0, second = 0;
    const ModelId crate = AddFromOnePlace(models, "Crate", CountingBuilder{&first, 10});
    // Builds and keeps the 10-vertex mesh before the name is added again. Without this the test
    // could not show that a kept mesh is dropped when the builder changes.
    models.Get(crate);
    const uint32_t revision = models.Revision(crate);
    EXPECT_EQ(AddFromOnePlace(models, "Crate", CountingBuilder{&second, 30}), crate);
    EXPECT_EQ(models.Count(), 1u);
    // 30 vertices means the mesh was built anew by the second builder; a stale one would still
    // have 10.
    EXPECT_EQ(models.Get(crate).vertices.size(), 30u);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_GT(models.Revision(crate), revision) << "a front end's copy is out of date";
    EXPECT_TRUE(models.refusals().empty());
}

// Two places that add one name: code holds a name for its one line, content may move a model
// from file to file (the content read last holds it), and neither takes the other's.
TEST(ModelLibraryTest, ANameHeldByAnotherPlaceIsRefused) {
    const ModelOrigin lineA = ModelOrigin::Code("src/modes/a/a_look.cpp", 12);
    const ModelOrigin lineB = ModelOrigin::Code("src/modes/b/b_look.cpp", 30);
    const ModelOrigin fileA = ModelOrigin::File("content/models/Crate.json");
    const ModelOrigin fileB = ModelOrigin::File("content/modes/b/models/Crate.json");
    struct Row {
        ModelOrigin first, second;
        bool taken;
        const char* refusal;
    };
    // Code first blocks both other code and content, and content first blocks code. Only content
    // after content takes the name over, from another file or from the same one.
    const Row rows[] = {
        {lineA, lineB, false, R"(model "Crate" is added by code at src/modes/a/a_look.cpp:12 already)"},
        {lineA, fileA, false, R"(model "Crate" is added by code at src/modes/a/a_look.cpp:12 already)"},
        {fileA, lineB, false, R"(model "Crate" is added by content/models/Crate.json already)"},
        {fileA, fileB, true, ""},
        {fileA, fileA, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.first.place + " then " + row.second.place);
        ModelLibrary models;
        int first = 0, second = 0;
        const ModelId crate = models.Add("Crate", CountingBuilder{&first, 10}, row.first);
        const ModelId again = models.Add("Crate", CountingBuilder{&second, 30}, row.second);
        // A refused add returns the empty id, not the id of the model that holds the name, so a
        // caller can tell that its model was not taken.
        EXPECT_EQ(again, row.taken ? crate : ModelId{});
        // Looked up by the first id in both cases: a takeover keeps the id and swaps the builder
        // (30), a refusal leaves the first builder in place (10).
        EXPECT_EQ(models.Get(crate).vertices.size(), row.taken ? 30u : 10u);
        EXPECT_EQ(*models.OriginOf("Crate"), row.taken ? row.second : row.first);
        if (row.taken) {
            EXPECT_TRUE(models.refusals().empty());
        } else {
            // Asserted, not just expected, because the next lines read element 0.
            ASSERT_EQ(models.refusals().size(), 1u);
            EXPECT_EQ(models.refusals()[0].place, row.second.place);
            EXPECT_EQ(models.refusals()[0].message, row.refusal);
        }
    }
}

// Reserving lets an id be handed out before its model exists. IdOf knows a reserved name, while
// Find, OriginOf and NameList act as if it were not there until Add supplies a builder.
TEST(ModelLibraryTest, AReservedNameHasItsIdButNoModelUntilAdded) {
    ModelLibrary models;
    const ModelId crate = models.Reserve("Crate");
    EXPECT_TRUE(crate);
    EXPECT_EQ(models.IdOf("Crate"), crate);
    EXPECT_FALSE(models.Find("Crate"));
    EXPECT_EQ(models.OriginOf("Crate"), nullptr);
    EXPECT_EQ(models.NameList(), "");
    EXPECT_TRUE(models.Get(crate).vertices.empty());
    EXPECT_EQ(models.Reserve("Crate"), crate);
    int calls = 0;
    // Add must fill the reserved slot and not make a new one, or ids given out earlier would point
    // at an empty model.
    EXPECT_EQ(models.Add("Crate", CountingBuilder{&calls, 10}, ModelOrigin::File("models/Crate.json")), crate);
    EXPECT_EQ(models.Find("Crate"), crate);
    EXPECT_EQ(models.Get(crate).vertices.size(), 10u);
    EXPECT_EQ(models.NameList(true), "") << "content's models are left out of the code's list";
}

TEST(ModelLibraryTest, UnknownNamesAndIdsGiveNothing) {
    ModelLibrary models;
    models.Add("Crate", [](MeshDetail) { return BuildPrimitive(MeshKind::Cube); });
    // Lookup is by the exact name: a different case or a trailing space is a different name.
    for (const char* name : {"", "crate", "Crate ", "Barrel"}) EXPECT_FALSE(models.Find(name)) << name;
    // The only model has id 0, so these are the empty id, the first id past the end and a negative
    // one. Each must give an empty mesh and an empty name, not an out-of-range read.
    for (ModelId id : {ModelId{}, ModelId{1}, ModelId{-7}}) {
        EXPECT_TRUE(models.Get(id).vertices.empty());
        EXPECT_EQ(models.Name(id), "");
    }
}

TEST(ModelLibraryTest, ANamedMeshFindsItsModelInTheSharedLibrary) {
    // The shared library outlives this test and nothing here removes the model again, so the name
    // has to be one that no other model uses.
    const ModelId id = ModelLibrary::Shared().Add(
        "TestOnlyCube", [](MeshDetail) { return BuildPrimitive(MeshKind::Cube); });
    const Mesh mesh = Mesh::Named("TestOnlyCube");
    EXPECT_EQ(mesh.model, id);
    EXPECT_EQ(BuildMesh(mesh).TriangleCount(), 12u);
    EXPECT_FALSE(Mesh::Named("NoSuchModel").model);
    EXPECT_TRUE(BuildMesh(Mesh::Named("NoSuchModel")).vertices.empty());
}

// Content that describes a model under a name code adds is refused, naming both places, and the
// code's model stays.
TEST(ModelLibraryTest, ContentMayNotDescribeAModelUnderANameCodeAdds) {
    // Taken once and passed to Add, so the expected message below can be built from code.place and
    // does not break when lines move in this file.
    const ModelOrigin code = ModelOrigin::Code();  // this line, as a registration gives it
    ModelLibrary::Shared().Add("TestCodeCrate", [](MeshDetail) { return BuildPrimitive(MeshKind::Cube); }, code);
    // rfind with position 0 matches only at the start of the string, so this checks the path in
    // front of the line number.
    ASSERT_EQ(code.place.rfind("tests/platform/render/model_library_test.cpp:", 0), 0u) << code.place;
    // The whole list of errors is compared below, so the build list and its scene must be valid
    // for the name clash to stand alone.
    const std::vector<ContentFile> files = {
        {"build.json", "content/build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})"},
        {"models/TestCodeCrate.json", "content/models/TestCodeCrate.json", R"({"parts": [{"shape": "Sphere"}]})"},
        {"scenes/level1.json", "content/scenes/level1.json", R"({"objects": []})"},
    };
    ContentLibrary library;
    std::vector<std::string> lines;
    for (const ContentError& e : ValidateContentFiles(library, files, "content")) lines.push_back(e.ToString());
    EXPECT_EQ(lines, std::vector<std::string>{"content/models/TestCodeCrate.json: /: the name \"TestCodeCrate\" is "
                                              "taken by a model that code adds already (" + code.place + ")"});
    EXPECT_EQ(*ModelLibrary::Shared().OriginOf("TestCodeCrate"), code);
    // 12 triangles are the cube that code added; the sphere from the content file did not replace
    // it.
    EXPECT_EQ(ModelLibrary::Shared().Get(ModelLibrary::Shared().Find("TestCodeCrate")).TriangleCount(), 12u);
}

}  // namespace
}  // namespace rm
