// The dump of a built scene: equal for two files that build the same tree, different for any one
// thing the game would see otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_types.h"
#include "platform/content/scene_loader.h"
#include "platform/content/tree_dump.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"

namespace rm::test {
namespace {

// The one layer declared here, Guns at 20, exists for the layer case below, whose edited scene
// names it. The scene list can stay empty because the tests hand their scenes over as text.
const char* kDumpBuild = R"({"scenes": [], "layers": {"Guns": 20}})";
// The paths inside a template start at its own root, Post. A copy has to shift them to where it
// stands: "Post/Barrel/Muzzle" here must come out as "Gates/Post 1/Barrel/Muzzle" for the copy to
// match kInFull.
const char* kPost = R"({"object": {"tag": "Post",
    "components": [{"type": "Gun", "capacity": 6, "muzzle": "Post/Barrel/Muzzle", "targets": ["Post/Barrel"]},
                   {"type": "Rifle", "damage": 2}],
    "children": [{"name": "Barrel", "transform": {"position": [0, 1, 0], "rotation": [0, 45, 0]},
                  "children": [{"name": "Muzzle", "components": [{"type": "Muzzle", "flash": "#ff0000"}]}]}]}})";

// One post written in full, as a copy of the template would build it with a capacity and a target.
const std::string kInFull = R"({"objects": [{"name": "Aim"}, {"name": "Gates", "children": [
    {"name": "Post 1", "tag": "Post", "transform": {"position": [2, 0, 0]},
     "components": [{"type": "Gun", "capacity": 9, "target": "Aim",
                     "muzzle": "Gates/Post 1/Barrel/Muzzle", "targets": ["Gates/Post 1/Barrel"]},
                    {"type": "Rifle", "damage": 2}],
     "children": [{"name": "Barrel", "transform": {"position": [0, 1, 0], "rotation": [0, 45, 0]},
                   "children": [{"name": "Muzzle", "components": [{"type": "Muzzle", "flash": "#ff0000"}]}]}]}]}]})";

// States only what differs from the template: name, position, capacity 9 in place of 6, and a
// target the template leaves unset. The Rifle, the children, the muzzle and the targets list must
// all come from kPost, and the fields entry finds its component by type.
const std::string kAsCopy = R"({"objects": [{"name": "Aim"}, {"name": "Gates", "children": [
    {"template": "Post", "name": "Post 1", "transform": {"position": [2, 0, 0]},
     "fields": [{"type": "Gun", "capacity": 9, "target": "Aim"}]}]}]})";

class TreeDumpTest : public ::testing::Test {
protected:
    // The component types are registered before the load, since the template names them. The
    // layers are reset first because they are static state that another test may have changed. A
    // failed load ends the test here, with the loader's errors in the message.
    void SetUp() override {
        LayerMask::ResetToDefaults();
        RegisterTestTypes(library.types());
        std::vector<ContentError> errors;
        ASSERT_TRUE(library.Load(Files({{"build.json", kDumpBuild}, {"templates/Post.json", kPost}}), errors))
            << FormatErrors(errors);
    }
    // The layer table outlives the fixture, so what the build file added is dropped before another
    // test runs.
    void TearDown() override { LayerMask::ResetToDefaults(); }

    // Builds into a new Scene on each call, so two dumps share nothing but the library and can
    // differ only through their text. A failed build is reported without stopping, and the dump
    // then shows whatever was built.
    std::string Dump(const std::string& text) {
        Scene scene("dump", -1);
        std::vector<ContentError> errors;
        EXPECT_TRUE(BuildSceneFromText(scene, text, "content/scenes/level1.json", library, errors))
            << FormatErrors(errors) << "\n" << text;
        return DumpSceneText(scene, library.types());
    }

    ContentLibrary library;
};

// Changes only the first occurrence. A pattern that is not found fails the test and leaves the
// text as it was, so a case whose pattern no longer fits kInFull is reported by name and not just
// as two equal dumps.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Comparing whole dumps covers the parts that kAsCopy never mentions, such as the Barrel's
// rotation and the Muzzle's flash.
TEST_F(TreeDumpTest, AnObjectInFullAndACopyOfItsTemplateDumpTheSame) {
    const std::string full = Dump(kInFull);
    EXPECT_EQ(full, Dump(kAsCopy));
    // Paths and references are written from the scene's roots.
    EXPECT_NE(full.find("\"path\": \"Gates/Post 1/Barrel/Muzzle\""), std::string::npos) << full;
    EXPECT_NE(full.find("\"muzzle\": \"Gates/Post 1/Barrel/Muzzle\""), std::string::npos) << full;
}

// Each case starts again from kInFull, so a difference from the base can only come from that
// case's edit. The edits are kept as small as the dump must resolve: a position of 1 against
// 1.0001, or ff against fe in one colour channel.
TEST_F(TreeDumpTest, AnyOneThingBuiltOtherwiseShowsInTheDump) {
    const std::string base = Dump(kInFull);
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* from2 = nullptr;  // a second edit, where one alone would not build
        const char* to2 = nullptr;
    } cases[] = {
        {"a field", R"("capacity": 9)", R"("capacity": 8)"},
        {"a field left to its default", R"("capacity": 9, )", ""},
        {"a colour by one step", R"("flash": "#ff0000")", R"("flash": "#fe0000")"},
        {"a reference to another object", R"("target": "Aim")", R"("target": "Gates")"},
        {"a reference to a component's object", R"("muzzle": "Gates/Post 1/Barrel/Muzzle")",
         R"("muzzle": "Gates/Post 1/Barrel/Muzzle", "holder": "Gates/Post 1/Barrel")"},
        {"a child's position", R"("position": [0, 1, 0])", R"("position": [0, 1.0001, 0])"},
        {"a child's rotation", R"("rotation": [0, 45, 0])", R"("rotation": [0, 46, 0])"},
        {"a scale", R"("transform": {"position": [2, 0, 0]})", R"("transform": {"position": [2, 0, 0], "scale": [1, 2, 1]})"},
        {"an active flag", R"({"name": "Muzzle", )", R"({"name": "Muzzle", "active": false, )"},
        {"a tag", R"("tag": "Post")", R"("tag": "Other")"},
        {"a layer", R"("tag": "Post")", R"("tag": "Post", "layer": "Guns")"},
        {"a name", R"({"name": "Aim"})", R"({"name": "Aim 2"})", R"("target": "Aim")", R"("target": "Aim 2")"},
        {"the order of components", R"({"type": "Rifle", "damage": 2}],)", R"({"type": "Rifle", "damage": 2}, {"type": "Muzzle"}],)"},
        {"an object more", R"({"name": "Aim"}, )", R"({"name": "Aim"}, {"name": "Spare"}, )"},
        {"the order of objects", R"({"name": "Aim"}, {"name": "Gates", )", R"({"name": "Gates", )",
         R"("#ff0000"}]}]}]}]}]})", R"("#ff0000"}]}]}]}]}, {"name": "Aim"}]})"},
    };
    // The trace adds the case's description to any failure inside Replaced or Dump as well, where
    // the case is otherwise unknown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = Replaced(kInFull, c.from, c.to);
        // The second edit works on the result of the first. Renaming Aim would leave the Gun's
        // target pointing at a name that is gone, so the target is renamed too; moving Aim takes
        // it from the front first and then puts it back after Gates.
        if (c.from2) text = Replaced(text, c.from2, c.to2);
        EXPECT_NE(Dump(text), base);
    }
}

// Two roots are called A and both have a child B, so "A" and "A/B" are each ambiguous and listed
// once. "A/C" exists under the first root only and stays out.
TEST_F(TreeDumpTest, PathsThatNameMoreThanOneObjectAreListed) {
    const DumpJson a = DumpJson::parse(Dump(R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C"}]},
                                                            {"name": "A", "children": [{"name": "B"}]}]})"));
    EXPECT_EQ(a["sharedPaths"], (DumpJson{"A", "A/B"}));
    // With no shared path the key is still written, holding an empty array.
    EXPECT_EQ(DumpJson::parse(Dump(kInFull))["sharedPaths"], DumpJson::array());
}

}  // namespace
}  // namespace rm::test
