// Models described by content (models/): read and checked with the rest, added to the shared
// model library only when the whole content is accepted, named by renderers like the models code
// adds, and lent by a base folder to its modes. A name belongs to one place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_types.h"
#include "platform/content/content_library.h"
#include "platform/content/content_validator.h"
#include "platform/content/platform_types.h"
#include "platform/content/scene_loader.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"

namespace rm::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRedCrate = R"({"parts": [{"shape": "Cube", "color": "#ff0000"}]})";
// The cube comes first, so the model's first vertex is blue. The sphere belongs to the High level
// alone, which lets a test tell the levels of detail apart by their size.
constexpr const char* kBlueCrate = R"({"parts": [{"shape": "Cube", "color": "#0000ff"},
                                                  {"shape": "Sphere", "position": [0, 1, 0], "levels": ["High"]}]})";

// The model's name is pasted into the JSON without escaping, so it must not contain quotes or
// backslashes.
std::string Renderer(const std::string& model) {
    return R"({"objects": [{"name": "Box", "components": [{"type": "MeshRenderer", "mesh": "Named", "meshName": ")" + model +
           R"("}]}]})";
}

// Gives each test a main folder with one model and a mode folder with another, on disk. The model
// library is shared by the whole process and is not cleared between tests, so a model found there
// may come from earlier content. Tests therefore compare ids, revisions and colours, not just
// whether a name exists.
class ContentModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) / ("models_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        Write("main/build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}]})");
        Write("main/models/TestCrate.json", kRedCrate);
        Write("main/scenes/level1.json", Renderer("TestCrate"));
        Write("main/modes/arena/build.json",
              R"({"base": "../..", "scenes": [{"name": "Arena 1", "file": "scenes/arena1.json"}], "layers": {"Walls": 21}})");
        // The layer Walls is defined only in the mode's build.json, so this template fails if that
        // list is not applied. A later test uses this to show that a model error does not bring a
        // layer error with it.
        Write("main/modes/arena/templates/Wall.json", R"({"object": {"layer": "Walls"}})");
        Write("main/modes/arena/models/TestTower.json", R"({"parts": [{"shape": "Cylinder"}, {"shape": "Cone", "position": [0, 1.5, 0]}]})");
        // One object uses the base's model and the other the mode's own, so a single scene covers
        // both sources.
        Write("main/modes/arena/scenes/arena1.json",
              R"({"objects": [{"name": "Box", "components": [{"type": "MeshRenderer", "meshName": "TestCrate"}]},
                              {"name": "Tower", "components": [{"type": "MeshRenderer", "meshName": "TestTower"}]}]})");
    }
    void TearDown() override {
        LayerMask::ResetToDefaults();
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        // Binary mode keeps line ends as given. The stream closes at the end of the statement, so
        // the file is complete before it is read.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    std::string Folder(const std::string& relative) const { return (root / relative).generic_string(); }
    // Platform types supply MeshRenderer and the test types the rest. Both must be registered
    // before any content is read, since components are looked up by their type names.
    std::unique_ptr<ContentLibrary> Library() const {
        auto library = std::make_unique<ContentLibrary>();
        RegisterPlatformTypes(library->types());
        RegisterTestTypes(library->types());
        return library;
    }
    // Every call starts from a new library, but accepted models still go into the shared one.
    // Calling this can therefore change what ModelLibrary::Shared() finds afterwards.
    std::vector<std::string> Errors(const std::string& folder) const {
        std::vector<std::string> lines;
        for (const ContentError& e : ValidateContent(*Library(), Folder(folder))) lines.push_back(e.ToString());
        return lines;
    }
    // The first vertex stands for the first part, which is enough to tell the red crate from the
    // blue one. A model without vertices gives the clear colour, so the comparison fails instead
    // of reading past the end.
    static Color ColourOf(const char* model) {
        const MeshData& m = ModelLibrary::Shared().Get(ModelLibrary::Shared().Find(model));
        return m.vertices.empty() ? Color::Clear() : m.vertices[0].color;
    }

    fs::path root;
};

TEST_F(ContentModelsTest, ADescribedModelIsAddedAndDrawnWhereARendererNamesIt) {
    auto library = Library();
    std::vector<ContentError> errors;
    ASSERT_TRUE(library->LoadFolder(Folder("main"), errors)) << FormatErrors(errors);
    ASSERT_EQ(library->models().count("TestCrate"), 1u);
    EXPECT_EQ(library->models().at("TestCrate").file, Folder("main/models/TestCrate.json"));
    const ModelId id = ModelLibrary::Shared().Find("TestCrate");
    ASSERT_TRUE(id);
    // The origin records the file that described the model, not merely that content did. It is
    // dereferenced only after the id above has shown that the model exists.
    EXPECT_EQ(*ModelLibrary::Shared().OriginOf("TestCrate"), ModelOrigin::File(Folder("main/models/TestCrate.json")));
    EXPECT_EQ(ColourOf("TestCrate"), (Color{1, 0, 0, 1}));

    Scene scene("Level 1", 0);
    ASSERT_TRUE(BuildSceneFromText(scene, Renderer("TestCrate"), "level1.json", *library, errors)) << FormatErrors(errors);
    const Mesh& mesh = scene.roots()[0]->GetComponent<MeshRenderer>()->mesh();
    EXPECT_EQ(mesh.kind, MeshKind::Named);
    // The renderer holds the id that the name resolved to, so the scene draws the very model the
    // folder added.
    EXPECT_EQ(mesh.model, id);
    // A cube has six faces of two triangles each.
    EXPECT_EQ(BuildMesh(mesh).TriangleCount(), 12u);
}

TEST_F(ContentModelsTest, AModeUsesItsBasesModelsAndMayNotTakeTheirNames) {
    EXPECT_EQ(Errors("main/modes/arena"), std::vector<std::string>{});
    // Validation alone is enough to add accepted models; no scene has been built here.
    EXPECT_TRUE(ModelLibrary::Shared().Find("TestTower"));
    // The main folder never reads its modes: their models are not its own.
    Write("main/scenes/level1.json", Renderer("TestTower"));
    ASSERT_EQ(Errors("main").size(), 1u);
    EXPECT_NE(Errors("main")[0].find(R"(no model named "TestTower")"), std::string::npos) << Errors("main")[0];

    // One error for one fault: the mode's templates still find its layers.
    LayerMask::ResetToDefaults();
    Write("main/scenes/level1.json", Renderer("TestCrate"));
    // The name is taken, although the file itself is well formed. Exactly one error is expected:
    // Wall.json must still find its layer while the model is refused.
    Write("main/modes/arena/models/TestCrate.json", kBlueCrate);
    EXPECT_EQ(Errors("main/modes/arena"),
              std::vector<std::string>{Folder("main/modes/arena/models/TestCrate.json") +
                                       ": /: the name \"TestCrate\" is taken by " + Folder("main/models/TestCrate.json") + " already"});
}

// A refused set of files changes no model: neither the good files beside the bad one nor the
// models earlier content added; and a name only earlier content described is no model of this.
TEST_F(ContentModelsTest, RefusedContentAddsNoModelAndEarlierContentsModelsDoNotCount) {
    auto library = Library();
    std::vector<ContentError> errors;
    ASSERT_TRUE(library->LoadFolder(Folder("main"), errors)) << FormatErrors(errors);
    const ModelId crate = ModelLibrary::Shared().Find("TestCrate");
    // The revision shows whether a model was replaced, even if the replacement happened to look
    // the same.
    const uint32_t revision = ModelLibrary::Shared().Revision(crate);

    Write("main/models/TestCrate.json", kBlueCrate);
    Write("main/models/TestBarrel.json", R"({"parts": [{"shape": "Cylinder"}]})");
    // Two good files and a bad one are read together: a changed crate, a new barrel, and a model
    // whose rotation holds a word where a number belongs. The models must be added after all files
    // are checked, or the crate would already be blue when the last one fails.
    Write("main/models/TestBroken.json", R"({"parts": [{"shape": "Cube", "rotation": [0, "ninety", 0]}]})");
    EXPECT_FALSE(library->LoadFolder(Folder("main"), errors));
    EXPECT_EQ(ModelLibrary::Shared().Revision(crate), revision);
    EXPECT_EQ(ColourOf("TestCrate"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(ModelLibrary::Shared().Find("TestBarrel"));
    EXPECT_FALSE(ModelLibrary::Shared().Find("TestBroken"));
    // A template that names the refused model gets no second error for the same fault.
    Write("main/templates/Box.json", R"({"object": {"components": [{"type": "MeshRenderer", "meshName": "TestBroken"}]}})");
    const std::vector<std::string> broken = Errors("main");
    ASSERT_EQ(broken.size(), 1u);
    // Searching with rfind from position 0 and getting 0 means the message starts with this text.
    // What follows it is left open.
    EXPECT_EQ(broken[0].rfind(Folder("main/models/TestBroken.json") + ": /parts/0/rotation: expected Euler angles", 0), 0u) << broken[0];
    fs::remove(root / "main/templates/Box.json");

    fs::remove(root / "main/models/TestBroken.json");
    // The crate's file is gone, but the shared library still holds the crate from the first load.
    // The scene that names it must be refused all the same, with the barrel, the one model still
    // described, offered as a choice.
    fs::remove(root / "main/models/TestCrate.json");
    Write("main/scenes/level1.json", Renderer("TestCrate"));
    const std::vector<std::string> stale = Errors("main");
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_NE(stale[0].find(R"(/objects/0/components/0/meshName: no model named "TestCrate")"), std::string::npos) << stale[0];
    EXPECT_NE(stale[0].find("TestBarrel"), std::string::npos) << "the choices are this content's: " << stale[0];
}

// Each model may be within its own cap and the folder's together still too many for a window to
// make before it plays: the file that passes the folder's cap is named, the same in --validate.
TEST_F(ContentModelsTest, AFoldersModelsTogetherAreCapped) {
    std::string rings = R"({"parts": [)";
    for (int i = 0; i < 200; ++i) rings += (i ? ", " : "") + std::string(R"({"shape": "Torus"})");
    rings += "]}";
    for (const char* name : {"TestRingsA", "TestRingsB", "TestRingsC", "TestRingsD", "TestRingsE"})
        Write("main/models/" + std::string(name) + ".json", rings);
    EXPECT_EQ(Errors("main"),
              std::vector<std::string>{Folder("main/models/TestRingsE.json") +
                                       ": /parts: the models of this folder come to 325024 vertices at the High level "
                                       "with this one, more than a build may have (262144)"});
    EXPECT_FALSE(ModelLibrary::Shared().Find("TestRingsA"));  // none of the refused folder's models joined
}

TEST_F(ContentModelsTest, AModelReadAgainTakesItsNewDescriptionUnderItsId) {
    auto library = Library();
    std::vector<ContentError> errors;
    ASSERT_TRUE(library->LoadFolder(Folder("main"), errors)) << FormatErrors(errors);
    const ModelId crate = ModelLibrary::Shared().Find("TestCrate");
    const uint32_t revision = ModelLibrary::Shared().Revision(crate);
    Write("main/models/TestCrate.json", kBlueCrate);
    // Reading and applying are separate steps: the files are gathered first, and Reload then
    // checks them as a set before anything is replaced.
    std::vector<ContentFile> files = ReadContentFolder(Folder("main"), errors);
    ASSERT_TRUE(library->Reload(files, errors, Folder("main"))) << FormatErrors(errors);
    // Holders of the id keep drawing without a new lookup. The higher revision is what tells them
    // that the mesh behind it has changed.
    EXPECT_EQ(ModelLibrary::Shared().Find("TestCrate"), crate);
    EXPECT_GT(ModelLibrary::Shared().Revision(crate), revision);
    EXPECT_EQ(ColourOf("TestCrate"), (Color{0, 0, 1, 1}));
    // The sphere on top is drawn near only.
    ModelLibrary& models = ModelLibrary::Shared();
    EXPECT_GT(models.Get(crate, MeshDetail::High).vertices.size(), models.Get(crate, MeshDetail::Low).vertices.size());
    // At Low the sphere is left out, so only the cube's 12 triangles remain.
    EXPECT_EQ(models.Get(crate, MeshDetail::Low).TriangleCount(), 12u);
}

}  // namespace
}  // namespace rm::test
