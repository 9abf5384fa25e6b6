// A content folder whose build.json names a base folder: the base's assets and templates are
// read with the folder's own, its build list and scenes are not, and a main folder skips the
// mode folders inside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_types.h"
#include "platform/content/content_library.h"
#include "platform/content/content_validator.h"
#include "platform/core/layers.h"

namespace rm::test {
namespace {

namespace fs = std::filesystem;

// Writes a main folder and a mode folder inside it to disk for each test. The mode leans on its
// base on purpose: its turret names the base's Easy asset and Bullet template, and its scene
// places a Bullet directly, so it validates only when the base is read too.
class ContentBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name and the random seed are part of the folder's name, so tests do not write
        // into each other's files. Clearing it first removes what an interrupted run left behind.
        root = fs::temp_directory_path() / ("railmag-base-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Write("main/build.json", R"({"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}], "layers": {"Guns": 20}})");
        Write("main/scenes/level1.json", R"({"objects": [{"template": "Bullet"}]})");
        Write("main/templates/Bullet.json", R"({"object": {"components": [{"type": "Bullet", "trail": "Bullet/Trail"}],
                                                "children": [{"name": "Trail"}]}})");
        Write("main/assets/Easy.json", R"({"type": "Level", "Value": 2})");
        // The base is relative to the folder holding this build.json: two steps up from
        // main/modes/arena is main.
        Write("main/modes/arena/build.json",
              R"({"base": "../..", "scenes": [{"name": "Arena 1", "file": "scenes/arena1.json"}], "layers": {"Walls": 21}})");
        Write("main/modes/arena/templates/Turret.json", R"({"object": {"components": [{"type": "Gun", "level": "Easy",
                                                          "bulletTemplate": {"template": "Bullet"}}]}})");
        Write("main/modes/arena/scenes/arena1.json",
              R"({"objects": [{"template": "Turret"}, {"template": "Bullet", "fields": [{"type": "Bullet", "speed": 3}]}]})");
    }
    void TearDown() override {
        // Layer names read from content go into shared state, so Guns and Walls must not outlive
        // the test.
        LayerMask::ResetToDefaults();
        fs::remove_all(root);
    }
    void Write(const std::string& relative, const std::string& text) {
        const fs::path p = root / relative;
        fs::create_directories(p.parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before anything reads it.
        std::ofstream(p) << text;
    }
    // Forward slashes on every platform, so that the paths can be compared with those in error
    // messages.
    std::string Folder(const std::string& relative) const { return (root / relative).generic_string(); }
    // Each call fills a new library, so names read by an earlier call cannot count as taken. An
    // empty result means the content was accepted.
    std::vector<std::string> Errors(const std::string& folder) {
        ContentLibrary library;
        RegisterTestTypes(library.types());
        std::vector<std::string> lines;
        for (const ContentError& e : ValidateContent(library, Folder(folder))) lines.push_back(e.ToString());
        return lines;
    }

    fs::path root;
};

TEST_F(ContentBaseTest, AModeFolderUsesTheBasesTemplatesAndAssetsButOnlyItsOwnScenes) {
    EXPECT_EQ(Errors("main/modes/arena"), std::vector<std::string>{});
    ContentLibrary library;
    RegisterTestTypes(library.types());
    std::vector<ContentError> errors;
    ASSERT_TRUE(library.LoadFolder(Folder("main/modes/arena"), errors)) << FormatErrors(errors);
    ASSERT_EQ(library.scenes().size(), 1u);
    EXPECT_EQ(library.scenes()[0].name, "Arena 1");
    EXPECT_NE(library.FindTemplate("Bullet"), nullptr);
    EXPECT_NE(library.FindTemplate("Turret"), nullptr);
    EXPECT_NE(library.FindAsset("Easy"), nullptr);
    // Layers tell the two build lists apart: Guns stands only in the base's and Walls only in the
    // mode's.
    EXPECT_EQ(library.layers().count("Guns"), 0u);  // the base's build list is not read
    EXPECT_EQ(library.layers().at("Walls"), 21);
    // Messages name the base's files where they are.
    const auto* source = library.FindTemplateSource("Bullet");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->file, Folder("main/templates/Bullet.json"));
}

TEST_F(ContentBaseTest, TheMainFolderSkipsItsModesAndABadBaseIsNamed) {
    // The mode's scene would not validate without the base; the main folder never reads it.
    EXPECT_EQ(Errors("main"), std::vector<std::string>{});

    // Even an otherwise valid template may not replace one of the base's: the clash is an error
    // reported at the mode's file, and it names the base's file as the owner.
    Write("main/modes/arena/templates/Bullet.json", R"({"object": {}})");
    EXPECT_EQ(Errors("main/modes/arena"),
              std::vector<std::string>{Folder("main/modes/arena/templates/Bullet.json") +
                                       ": /: the name \"Bullet\" is taken by " + Folder("main/templates/Bullet.json") +
                                       " already"});
    // Without this the name clash could still be reported beside the bad base tested next.
    fs::remove(root / "main/modes/arena/templates/Bullet.json");

    Write("main/modes/arena/build.json", R"({"base": "../../../nowhere", "scenes": []})");
    const std::vector<std::string> errors = Errors("main/modes/arena");
    ASSERT_FALSE(errors.empty());
    // Three steps up from main/modes/arena is the test's root, so the message must show the
    // resolved path root/nowhere, not the relative text. Only the first error is compared, as
    // content that relied on the base may add others.
    EXPECT_EQ(errors[0], Folder("main/modes/arena/build.json") + ": /base: no content folder at " +
                             (root / "nowhere").generic_string());
}

}  // namespace
}  // namespace rm::test
