// The level-end field: its plan from the manager's settings, and the field builder that writes
// the plan into a scene file as template copies.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/common/content_setup.h"
#include "modes/runner/level_end_plan.h"
#include "modes/runner_gate/level_end_builder.h"
#include "platform/content/content_files.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/core/layers.h"
#include "platform/core/scene.h"
#include "support/engine_fixture.h"
#include "support/source_dir.h"

namespace runner_gate_test {
namespace {

using Kind = LevelEndBlock::Kind;

/// "n@z": the blocks of each row as a count and a distance, "B42@10" a big one, "P@70" the prize;
/// the health of a normal row after its count ("3x15@5").
std::string Describe(const std::vector<LevelEndBlock>& blocks) {
    // Builds one line that a test can compare whole. A row of normal blocks becomes a single
    // entry, so three blocks of health 10 at z 5 read "3x10@5", and entries are parted by single
    // spaces. An empty plan gives an empty string.
    std::string out;
    for (std::size_t i = 0; i < blocks.size();) {
        const LevelEndBlock& b = blocks[i];
        char part[64];
        if (b.kind == Kind::Prize) {
            std::snprintf(part, sizeof part, "P@%g", b.position.z);
            ++i;
        } else if (b.kind == Kind::BigObstacle) {
            std::snprintf(part, sizeof part, "B%g@%g", b.health, b.position.z);
            ++i;
        } else {
            // Counts the run of normal blocks that share b's exact z. The first pass compares b
            // with itself, so for an Obstacle n is at least 1 and the outer loop moves on. Two
            // rows at the same z would merge into one entry.
            std::size_t n = 0;
            while (i + n < blocks.size() && blocks[i + n].kind == Kind::Obstacle && blocks[i + n].position.z == b.position.z) ++n;
            // Only the health of the row's first block is printed, so a row with mixed healths
            // would not show up here.
            std::snprintf(part, sizeof part, "%zux%g@%g", n, b.health, b.position.z);
            i += n;
        }
        out += (out.empty() ? "" : " ") + std::string(part);
    }
    return out;
}

TEST(LevelEndPlan, RowsBigRowsAndThePrize) {
    // Each row adds an increase that itself grows by 2: 10, then +5 is 15, +7 is 22, +9 is 31. The
    // third row is big and gets 20 on top, 22 + 20 = 42, while the fourth goes on from 22, so the
    // extra health is not carried along. Rows stand 5 apart, from z 0.
    LevelEndSettings example;
    example.obstacleStartHealth = 10;
    example.obstacleHealthIncrease = 5;
    example.obstacleHealthIncreaseOfIncrease = 2;
    example.obstacleLength = 4;
    example.bigObstacleAppearanceNumber = 3;
    example.bigObstacleExtraHealth = 20;
    example.obstacleZAmount = 5;
    example.obstacleXAmount = 2;
    example.showBigPrize = true;
    struct Case {
        const char* what;
        LevelEndSettings s;
        const char* plan;
    };
    std::vector<Case> cases;
    cases.push_back({"the example: 10, 15, one big 42, 31", example, "3x10@0 3x15@5 B42@10 3x31@15 P@30"});
    // With 1 every row is big, and the extra 20 is added to each row's own base: 30, 35, 42 and 51
    // from 10, 15, 22 and 31.
    LevelEndSettings every = example;
    every.bigObstacleAppearanceNumber = 1;
    cases.push_back({"a big row every row", every, "B30@0 B35@5 B42@10 B51@15 P@30"});
    // Zero must mean no big rows at all, not a big row at every index. The third row then keeps
    // its plain 22.
    LevelEndSettings never = example;
    never.bigObstacleAppearanceNumber = 0;
    cases.push_back({"never a big row", never, "3x10@0 3x15@5 3x22@10 3x31@15 P@30"});
    LevelEndSettings none = example;
    none.obstacleLength = 0;
    cases.push_back({"no rows: the prize at 10", none, "P@10"});
    LevelEndSettings noBig = example;
    noBig.hasBigObstacle = false;
    cases.push_back({"no big template: big rows are normal", noBig, "3x10@0 3x15@5 3x22@10 3x31@15 P@30"});
    LevelEndSettings noPrize = example;
    noPrize.showBigPrize = false;
    cases.push_back({"the prize not shown", noPrize, "3x10@0 3x15@5 B42@10 3x31@15"});
    // Without the obstacle template the whole plan is empty, the prize included, although
    // showBigPrize is still true.
    LevelEndSettings noObstacle = example;
    noObstacle.hasObstacle = false;
    cases.push_back({"no obstacle template: nothing", noObstacle, ""});
    for (const Case& c : cases) EXPECT_EQ(Describe(PlanLevelEnd(c.s)), c.plan) << c.what;

    // The string form leaves out x, so the order and spread of one row are checked here: left,
    // middle, right, at minus, zero and plus obstacleXAmount.
    const std::vector<LevelEndBlock> row = PlanLevelEnd(example);
    EXPECT_EQ(row[0].position, rm::Vec3(-2, 0, 0));
    EXPECT_EQ(row[1].position, rm::Vec3(0, 0, 0));
    EXPECT_EQ(row[2].position, rm::Vec3(2, 0, 0));
}

// Runs the builder on JSON scenes with the mode's real templates. Log lines from every Build in a
// test gather in the one list, so a check on it covers all builds so far.
class LevelEndBuilderTest : public rm::test::EngineTest {
protected:
    void SetUp() override {
        // The layer names are shared by the whole process and loading content may change them, so
        // they are reset both before and after each test.
        rm::LayerMask::ResetToDefaults();
        library = std::make_shared<rm::ContentLibrary>();
        // The component types are registered before the folder is read, so that its templates can
        // name them.
        rm::app::RegisterContentTypes(library->types());
        std::vector<rm::ContentError> errors;
        const std::string dir = rm::test::SourceDir() + "/content/modes/runner_gate";
        ASSERT_TRUE(library->LoadFolder(dir, errors)) << rm::FormatErrors(errors);
    }
    void TearDown() override { rm::LayerMask::ResetToDefaults(); }

    /// A scene with one field: an old block and a spare object to clear, the sign first.
    static OrderedJson Scene(const std::string& managerFields) {
        // The caller's text is spliced in right after a comma, so it must hold at least one "key":
        // value pair and carry no braces or trailing comma of its own.
        return OrderedJson::parse(R"({"objects": [{"name": "LevelEnd", "children": [{"name": "Field",
            "transform": {"position": [0, 0, 100]},
            "components": [{"type": "EndGameManager", "useHighscorePost": true,
               "highscoreSign": "LevelEnd/Field/HighscoreSign", "highscoreText": "LevelEnd/Field/HighscoreSign/Distance",
               "obstaclePrefab": {"template": "Obstacle"}, "bigObstaclePrefab": {"template": "BigObstacle"},
               "bigPrizePrefab": {"template": "BigPrize"}, )" + managerFields + R"(}],
            "children": [{"template": "HighscoreSign", "name": "HighscoreSign"},
                         {"template": "Obstacle", "name": "Old"}, {"name": "Spare"}]}]}]})");
    }
    OrderedJson& Field(OrderedJson& scene) { return scene["objects"][0]["children"][0]; }
    // Changes the scene in place. A failed build is reported but does not stop the test, and the
    // result is then returned as it stands.
    LevelEndBuild Build(OrderedJson& scene, float highscoreZ = 0) {
        LevelEndBuild result;
        std::string error;
        EXPECT_TRUE(BuildLevelEnds(scene, *library, highscoreZ, [this](const std::string& l) { lines.push_back(l); },
                                   result, error))
            << error;
        return result;
    }

    std::shared_ptr<rm::ContentLibrary> library;
    std::vector<std::string> lines;
};

TEST_F(LevelEndBuilderTest, WritesTheExampleFieldAsCopiesThatLoadAndRebuildsTheSame) {
    OrderedJson scene = Scene(R"("obstacleStartHealth": 10, "obstacleHealthIncrease": 5,
        "obstacleHealthIncreaseOfIncrease": 2, "obstacleLength": 4, "bigObstacleAppearanceNumber": 3,
        "bigObstacleExtraHealth": 20, "obstacleZAmount": 5, "obstacleXAmount": 2.2, "showBigPrize": true)");
    const LevelEndBuild result = Build(scene, 37.6f);
    EXPECT_EQ(result.fields, 1);
    // Rows 0, 1 and 3 have three blocks each, row 2 is one big block, and the prize is the last:
    // 11 in all.
    EXPECT_EQ(result.blocks, 3 + 3 + 1 + 3 + 1);
    const OrderedJson& children = Field(scene)["children"];
    ASSERT_EQ(children.size(), 12u);  // the sign, then the blocks: the old ones are gone
    EXPECT_EQ(children[0]["name"], "HighscoreSign");
    std::vector<std::string> names;
    std::vector<double> healths;
    // Starts at 1 to skip the sign. The prize has no "fields" override, so there are 11 names but
    // only 10 healths.
    for (std::size_t i = 1; i < children.size(); ++i) {
        names.push_back(children[i]["name"]);
        if (children[i].contains("fields")) healths.push_back(children[i]["fields"][0]["maxHealth"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Row0 Left", "Row0 Middle", "Row0 Right", "Row1 Left", "Row1 Middle",
                                               "Row1 Right", "Row2 Big", "Row3 Left", "Row3 Middle", "Row3 Right",
                                               "Prize"}));
    EXPECT_EQ(healths, (std::vector<double>{10, 10, 10, 15, 15, 15, 42, 31, 31, 31}));
    // The comparison is between doubles, so the float 2.2 has to be written as the short decimal
    // 2.2; widened as it is, it would differ in the later digits and fail.
    EXPECT_EQ(children[1]["transform"]["position"], OrderedJson::parse("[-2.2, 0.0, 0.0]"));
    EXPECT_EQ(children[11]["transform"]["position"], OrderedJson::parse("[0.0, 0.0, 30.0]"));
    // The sign stands at the stored distance (x and y as the template has them), with its number.
    EXPECT_EQ(children[0]["active"], true);
    EXPECT_EQ(children[0]["transform"]["position"], OrderedJson::parse("[-5.6, 0.0, 37.6]"));
    EXPECT_EQ(children[0]["fields"], OrderedJson::parse(R"([{"type": "TextMesh3D", "object": "Distance", "text": "37"}])"));

    // The written scene loads, and building it again gives the same file.
    rm::Scene check("check", -1);
    // Comparing JSON alone would not show a wrong template or field name, so the result is also
    // loaded as a real scene.
    std::vector<rm::ContentError> errors;
    EXPECT_TRUE(rm::BuildSceneFromText(check, scene.dump(), "level.json", *library, errors)) << rm::FormatErrors(errors);
    const std::string once = scene.dump();
    // The second build meets its own blocks instead of the old ones. It has to clear and rewrite
    // them without adding to them or changing the order of keys, since the whole text is compared.
    Build(scene, 37.6f);
    EXPECT_EQ(scene.dump(), once);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LevelEndBuilderTest, NoRowsPutThePrizeAtTenAndAMissingTemplateIsLogged) {
    OrderedJson scene = Scene(R"("obstacleLength": 0, "showBigPrize": true)");
    Build(scene);
    const OrderedJson& children = Field(scene)["children"];
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]["name"], "Prize");
    EXPECT_EQ(children[1]["transform"]["position"], OrderedJson::parse("[0.0, 0.0, 10.0]"));

    // useHighscorePost appears twice in this text, true from Scene and false from here.
    OrderedJson bare = Scene(R"("obstacleLength": 3, "showBigPrize": true, "useHighscorePost": false)");
    Field(bare)["components"][0].erase("obstaclePrefab");
    Build(bare);
    // One message for the whole field, and none from the first build, which shares this list. The
    // prize is not built either, though it was asked for.
    EXPECT_EQ(lines, std::vector<std::string>{"You did not assign obstaclePrefab. Cannot create level end."});
    ASSERT_EQ(Field(bare)["children"].size(), 1u);  // cleared, nothing built, the sign hidden
    EXPECT_EQ(Field(bare)["children"][0]["active"], false);
}

// After a change to the builder, or to a level's field settings, the shipped level files have to
// be built again or this fails.
TEST_F(LevelEndBuilderTest, TheShippedFieldsAreWhatTheBuilderWrites) {
    // Building a shipped level again changes nothing: its rows are the builder's, not typed.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const std::string path = rm::test::SourceDir() +
                                 "/content/modes/runner_gate/scenes/level" + std::to_string(level) + ".json";
        std::string text;
        ASSERT_TRUE(rm::ReadTextFile(path, text));
        OrderedJson scene = OrderedJson::parse(text);
        // Built with a stored distance of 0, so the shipped files must hold the sign as it is
        // written for that distance.
        const LevelEndBuild result = Build(scene);
        EXPECT_EQ(result.fields, 1);
        EXPECT_GT(result.blocks, 20);
        // Compares the text byte for byte: one space of indent, the keys in their order in the
        // file, and a newline at the end. Hand formatting of a level file breaks this even when
        // the data is the same.
        EXPECT_EQ(scene.dump(1) + "\n", text);
    }
}

}  // namespace
}  // namespace runner_gate_test
