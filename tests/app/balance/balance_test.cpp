// The balance run's pieces: tuning overrides on the shipped content, the rows it writes, the
// percentiles and the summary table, and the players it draws.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/balance/balance_merge.h"
#include "app/balance/balance_run.h"
#include "app/balance/balance_table.h"
#include "app/balance/tuning_override.h"
#include "app/balance/tuning_reach.h"
#include "app/bot/bot_profile.h"
#include "app/common/content_setup.h"
#include "foundation/upgrade_variable.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/text_mesh_3d.h"
#include "shootables/shooter_gate_controller.h"
#include "support/source_dir.h"

namespace rm::app {
namespace {

// Loads the shipped content anew for each test, since the tests write overrides into the library
// and the next one must start from the shipped values.
class TuningOverride : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string source = rm::test::SourceDir();
        std::string error;
        library = LoadContent(std::string(source) + "/content", error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use library
        // without checking it again.
        ASSERT_TRUE(library) << error;
    }
    std::shared_ptr<ContentLibrary> library;
};

TEST_F(TuningOverride, SetsAnAssetFieldAndATemplateComponentField) {
    // ApplyTuningOverride returns an empty string on success and a message otherwise, so comparing
    // with "" also prints the reason when this fails.
    EXPECT_EQ(ApplyTuningOverride(*library, "FireRate.InitialPrice=61.5"), "");
    EXPECT_FLOAT_EQ(library->FindAsset<UpgradeVariable>("FireRate")->InitialPrice, 61.5f);
    // The bracketed list replaces the whole array instead of adding to it, which is why the size
    // must be exactly 3.
    EXPECT_EQ(ApplyTuningOverride(*library, "Range.upgradePrices=[1, 2, 3]"), "");
    EXPECT_EQ(library->FindAsset<UpgradeVariable>("Range")->upgradePrices.size(), 3u);

    EXPECT_EQ(ApplyTuningOverride(*library, "ShooterGate.ShooterGateController.BuffAmount=8"), "");
    // The override writes into the template itself, so the new value can be read straight from its
    // component without building a scene.
    GameObject* gate = library->FindTemplate("ShooterGate");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetComponent<ShooterGateController>()->BuffAmount, 8);
    // An enum by its member's name, given bare on the command line.
    EXPECT_EQ(ApplyTuningOverride(*library, "ShooterGate.ShooterGateController.currentGateBuffType=FireRate"), "");
    // A child of the template, by path.
    EXPECT_EQ(ApplyTuningOverride(*library, "ShooterGate/Text.TextMesh3D.fontSize=12"), "");
}

TEST_F(TuningOverride, ReachesTheScenesTheContentCheckBuilt) {
    // The check built every scene and keeps each for its first load; a --set after it must
    // still reach the copies in that load, as it does in every later one.
    ASSERT_EQ(ApplyTuningOverride(*library, "ShooterGate/Text.TextMesh3D.fontSize=12"), "");
    // The override above must come before this call, because the point is whether scenes already
    // built by the content check pick it up.
    BuildList build = ContentBuildList(library);
    ASSERT_GE(build.size(), 2u);
    // Two loads cover both paths: load 0 takes the scene kept from the check, and load 1 has to
    // build it again.
    for (int load = 0; load < 2; ++load) {
        Scene level("Level 1", 1);
        std::string error;
        ASSERT_TRUE(build[1].build(level, error)) << error;
        GameObject* text = nullptr;
        // The text is looked up from the "Gates" root by path, so this test also depends on the
        // level keeping a Gate3 with a Text child.
        for (const auto& root : level.roots())
            if (root->name() == "Gates") text = root->FindChild("Gate3/Text");
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->GetComponent<TextMesh3D>()->fontSize(), 12.f) << "load " << load;
    }
}

TEST_F(TuningOverride, RefusesWhatItCannotSetNamingTheKey) {
    // Read from the content instead of written as a number, so retuning the price does not break
    // the check at the end.
    const float shippedPrice = library->FindAsset<UpgradeVariable>("FireRate")->InitialPrice;
    // Each case pairs an assignment with a fragment of the message it must give. The cases cover
    // the shape of the assignment first, then unknown names, then values of the wrong kind, depth
    // or range.
    struct Case {
        const char* assignment;
        const char* says;
    } cases[] = {
        {"FireRate.InitialPrice", "expected KEY=VALUE"},
        {"=3", "expected KEY=VALUE"},
        {"FireRate=3", "expected Asset.field or Template.Component.field"},
        {"a.b.c.d=3", "expected Asset.field or Template.Component.field"},
        {"FireRate..x=3", "expected Asset.field or Template.Component.field"},
        {"Nothing.Value=3", "there is no asset named \"Nothing\""},
        {"FireRate.InitialPrix=3", "UpgradeVariable has no field \"InitialPrix\"; its fields are UpgradeName"},
        {"FireRate.InitialPrice=cheap", "expected a number, got \"cheap\""},
        {"ShooterGate.BuffAmount=3", "a template's field is named Template.Component.field"},
        {"NoGate.ShooterGateController.BuffAmount=3", "there is no template named \"NoGate\""},
        {"ShooterGate/Nope.TextMesh3D.fontSize=3", "template ShooterGate has no object \"Nope\""},
        {"ShooterGate.EnemyController.health=3", "\"ShooterGate\" has no EnemyController component"},
        {"ShooterGate.ShooterGateController.GateText=\"ShooterGate/Text\"", "only content files can set"},
        {"Range.upgradePrices=[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]", "nests deeper than 16 levels"},
        {"GunShoot.volume=7", "volume 7 is outside its range 0 to 1"},
        {"ShooterGate.ShooterGateController.BuffAmount=1000", "BuffAmount 1000 is outside its range -20 to 25"},
    };
    for (const Case& c : cases) {
        const std::string why = ApplyTuningOverride(*library, c.assignment);
        EXPECT_NE(why.find(c.says), std::string::npos) << c.assignment << " -> " << why;
        // Without an '=' find returns npos, and substr then takes the whole assignment as the key.
        // With "=3" the key is empty, so the check below expects the full text "=3" after --set
        // instead.
        const std::string key = std::string(c.assignment).substr(0, std::string(c.assignment).find('='));
        EXPECT_NE(why.find("--set " + (key.empty() ? std::string(c.assignment) : key)), std::string::npos) << why;
    }
    // Nothing refused changed the asset.
    EXPECT_FLOAT_EQ(library->FindAsset<UpgradeVariable>("FireRate")->InitialPrice, shippedPrice);
}

// A --set is held to what content files are: an upgrade's name is its store key and must be its
// own, and must not be empty.
TEST_F(TuningOverride, RefusesWhatContentWouldRefuse) {
    // Range is an asset of the same library, so this name is already in use; the unused name Rate
    // further down is accepted.
    const std::string clash = ApplyTuningOverride(*library, "FireRate.UpgradeName=Range");
    EXPECT_NE(clash.find("UpgradeName \"Range\" is taken by Range"), std::string::npos) << clash;
    const std::string empty = ApplyTuningOverride(*library, "FireRate.UpgradeName=\"\"");
    EXPECT_NE(empty.find("must not be empty"), std::string::npos) << empty;
    EXPECT_EQ(ApplyTuningOverride(*library, "FireRate.UpgradeName=Rate"), "");
    // A fire rate held at a lower cap would make the last purchases buy nothing.
    const std::string held = ApplyTuningOverride(*library, "FireRate.upgradeValueLimit=13");
    EXPECT_NE(held.find("buying it would change nothing"), std::string::npos) << held;
}

// A value that is read but reaches no player is named with why; one that reaches play is not.
TEST_F(TuningOverride, SaysWhenAValueReachesNothingAPlayerMeets) {
    const std::string source = rm::test::SourceDir();
    std::string error;
    // A second library from another content folder lets the same assignment be judged against two
    // builds. The BuffAmount line gets a different reason in each.
    const auto runnerGate = LoadContent(source + "/content/modes/runner_gate", error);
    ASSERT_TRUE(runnerGate) << error;
    // The library pointers are borrowed: both libraries are held by shared pointers that outlive
    // the table.
    struct Case {
        const ContentLibrary* build;
        const char* assignment;
        const char* says;  // "" for a value that reaches play
    } cases[] = {
        {library.get(), "ShooterGate.ShooterGateController.BuffAmount=8", "every copy of template ShooterGate"},
        {library.get(), "FireRate.InitialPrice=30", "the price table upgradePrices of FireRate covers levels 1 to"},
        {library.get(), "FireRate.upgradeValues=[1, 2, 3]", ""},
        {library.get(), "MoneyBox.MoneyBoxController.moneyBoxScale=[2, 2, 2]", ""},
        {runnerGate.get(), "ShooterGate.ShooterGateController.BuffAmount=8", "no level or template of this build copies"},
        {runnerGate.get(), "MagnetLimits.MaxValue=3", "no level or template of this build uses asset MagnetLimits"},
    };
    for (const Case& c : cases) {
        const std::string why = TuningOverrideReach(*c.build, c.assignment);
        // An empty string is found at position 0 of any text, so find would pass whatever the
        // answer was. The cases that reach play therefore compare for equality with "".
        if (*c.says) {
            EXPECT_NE(why.find(c.says), std::string::npos) << c.assignment << " -> " << why;
        } else {
            EXPECT_EQ(why, "") << c.assignment;
        }
    }
}

// Starts from one filled row and changes it step by step, so each later expectation builds on the
// fields set before it.
TEST(BalanceRows, ACsvLineReadsBackAsTheRowItCameFrom) {
    BalanceRow row;
    row.player = 12;
    row.level = 7;
    row.seconds = 33.456;
    row.moneyEarned = 41;
    row.moneyTotal = 1234.5f;
    row.xp = 3;
    row.upgradesBought = 2;
    row.fired = 40;
    row.hits = 31;
    row.completed = true;
    row.upgrades = {{"FireRate", 3}, {"Range", 1}};
    row.moneySpent = 12.5f;
    const std::string line = ToCsvLine(row);
    // The seconds are rounded to two decimals, 33.456 to 33.46, and the upgrades share one cell as
    // name=level pairs with spaces between them.
    EXPECT_EQ(line, "12,7,33.46,41,1234.5,3,2,40,31,completed,FireRate=3 Range=1,12.5");
    BalanceRow back;
    ASSERT_TRUE(FromCsvLine(line, back));
    // Compares text with text, because the rounded seconds read back as 33.46 and would not equal
    // the 33.456 of the first row.
    EXPECT_EQ(ToCsvLine(back), line);

    // back still holds the values of the first read, so this also shows that FromCsvLine
    // overwrites the completed flag and empties the old upgrades.
    row.completed = false;
    row.upgrades.clear();
    ASSERT_TRUE(FromCsvLine(ToCsvLine(row), back));
    EXPECT_FALSE(back.completed);
    EXPECT_TRUE(back.upgrades.empty());
    // An upgrade named with a space keeps the cell's pairs apart.
    row.upgrades = {{"ADD BALL", 3}, {"INCOME", 1}};
    // Spaces separate the pairs, so the one inside "ADD BALL" is written as an underscore.
    EXPECT_NE(ToCsvLine(row).find(",ADD_BALL=3 INCOME=1,"), std::string::npos) << ToCsvLine(row);
    ASSERT_TRUE(FromCsvLine(ToCsvLine(row), back));
    row.upgrades.clear();
    // A build that fires no shots leaves their cells empty, and reads back so.
    row.shots = false;
    // fired and hits still hold 40 and 31 here; the shots flag alone empties their cells. The
    // empty upgrades cell follows "failed".
    EXPECT_EQ(ToCsvLine(row), "12,7,33.46,41,1234.5,3,2,,,failed,,12.5");
    ASSERT_TRUE(FromCsvLine(ToCsvLine(row), back));
    EXPECT_FALSE(back.shots);
    // A full row has twelve cells. These are an empty line, a row of three cells, a letter where
    // the seconds belong, an unknown result word, a row without its last cell and a letter in the
    // last cell.
    for (const char* bad : {"", "1,2,3", "1,2,x,4,5,6,7,8,9,completed,,0", "1,2,3,4,5,6,7,8,9,won,,0",
                            "1,2,3,4,5,6,7,8,9,completed,", "1,2,3,4,5,6,7,8,9,completed,,x"})
        EXPECT_FALSE(FromCsvLine(bad, back)) << bad;
}

TEST(BalanceRows, PercentilesInterpolateBetweenNeighbours) {
    EXPECT_EQ(Percentile({}, 0.5), 0);
    EXPECT_EQ(Percentile({7}, 0.9), 7);
    // The values come unsorted on purpose. Sorted, the halfway position among four values is 0.5 *
    // 3 = 1.5, midway between 2 and 3, which gives 2.5.
    EXPECT_DOUBLE_EQ(Percentile({4, 1, 3, 2}, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(Percentile({0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 0.1), 10);
    // The position is 0.9 * 1 = 0.9, so the result lies nine tenths of the way from 1 to 2.
    EXPECT_DOUBLE_EQ(Percentile({1, 2}, 0.9), 1.9);
    // A fraction above 1 is held at the largest value instead of reading past the end.
    EXPECT_DOUBLE_EQ(Percentile({1, 2}, 2), 2);
}

TEST(BalanceRows, TheTableSaysWhenEachUpgradeIsFirstBought) {
    std::vector<BalanceRow> rows;
    // The two numbers are the levels of the upgrades on that row. Level 1 is where an upgrade
    // starts, so the first row above 1 marks the purchase.
    const auto add = [&rows](int player, int level, int fireRate, int range) {
        BalanceRow r;
        r.player = player;
        r.level = level;
        r.completed = true;
        r.moneyTotal = static_cast<float>(10 * level);
        r.upgrades = {{"FireRate", fireRate}, {"Range", range}};
        rows.push_back(r);
    };
    // Player 1 buys FireRate on level 2; player 2 on level 3; nobody buys Range.
    add(1, 1, 1, 1);
    add(1, 2, 2, 1);
    add(1, 3, 2, 1);
    add(2, 1, 1, 1);
    add(2, 2, 1, 1);
    add(2, 3, 2, 1);
    const std::string table = FormatBalanceTable(rows);
    // The first purchases fall on levels 2 and 3, so both players count as buyers. Range stays at
    // 1 in all six rows and is reported as never bought.
    EXPECT_NE(table.find("FireRate       2 of 2        2 / 2 / 3"), std::string::npos) << table;
    EXPECT_NE(table.find("Range          0 of 2        never"), std::string::npos) << table;
    // Both players hold 10 * 3 = 30 at level 3, so the three money figures agree. The zeros come
    // from fields that add leaves at their defaults.
    EXPECT_NE(table.find("\n3            2  100% | 0 / 0 / 0              | 30 / 30 / 30"), std::string::npos)
        << table;
}

// The summary: a lost level ends a player's run, so the levels after it count as not completed;
// the first purchase by its median player; the later half's pay against the earlier half's.
TEST(BalanceRows, TheSummaryCountsLostLevelsFirstPurchasesAndHowPayRises) {
    std::vector<BalanceRow> rows;
    const auto add = [&rows](int player, int level, float earned, int bought, bool completed) {
        BalanceRow r;
        r.player = player;
        r.level = level;
        r.moneyEarned = earned;
        r.upgradesBought = bought;
        r.completed = completed;
        rows.push_back(r);
    };
    // Player 1 earns 10 on levels 1 and 2 and 30 on levels 3 and 4, and first buys on level 2.
    // Player 2 earns 20 on the later levels and first buys on level 3.
    for (int level = 1; level <= 4; ++level) add(1, level, level <= 2 ? 10.f : 30.f, level == 2, true);
    for (int level = 1; level <= 4; ++level) add(2, level, level <= 2 ? 10.f : 20.f, level == 3, true);
    add(3, 1, 10.f, 0, true);
    add(3, 2, 0.f, 1, false);  // lost level 2: levels 3 and 4 never played
    const std::string summary = FormatBalanceSummary(rows);
    // Three players over four levels make 12 player-levels. Players 1 and 2 complete four each and
    // player 3 completes one, so 9 of 12 is 75%.
    EXPECT_NE(summary.find("levels completed: 9 of 12 player-levels (75.0%)"), std::string::npos) << summary;
    // The first purchases are on levels 2, 3 and 2, whose median is 2. The one player 3 makes on
    // the lost level counts too.
    EXPECT_NE(summary.find("first purchase: median level 2; 3 of 3 players bought"), std::string::npos) << summary;
    // Levels 1-2 pay 10 five times and 0 once, so their median is 10. Levels 3-4 pay 30, 30, 20
    // and 20, whose median is 25, and 25 / 10 gives 2.50x.
    EXPECT_NE(summary.find("money a level pays: median 10 over levels 1-2, 25 over levels 3-4 (2.50x)"),
              std::string::npos)
        << summary;
    // add writes into rows by reference, so the vector is cleared before a new case is built with
    // the same helper.
    rows.clear();
    add(1, 1, 5.f, 0, true);
    EXPECT_NE(FormatBalanceSummary(rows).find("the median player buys nothing"), std::string::npos);
}

TEST(BalancePlayers, TheSameSeedDrawsTheSamePlayerAndTheCrowdSpreads) {
    const std::vector<std::string> upgrades{"FireRate", "Range", "Capacity"};
    const BotProfile a = BotProfile::Draw(PlayerSeed(3, 1), upgrades);
    const BotProfile b = BotProfile::Draw(PlayerSeed(3, 1), upgrades);
    // Describe compares the drawn traits as text, so a mismatch prints both players in full.
    EXPECT_EQ(a.Describe(), b.Describe());
    EXPECT_EQ(a.seed, b.seed);
    // The seed must depend on both arguments: another player of the same run and the same player
    // of another run each get a different one.
    EXPECT_NE(PlayerSeed(3, 1), PlayerSeed(3, 2));
    EXPECT_NE(PlayerSeed(3, 1), PlayerSeed(4, 1));

    int savers = 0, noPreference = 0;
    // The limits start at opposite ends, minimum at 1 and maximum at 0, so the first players drawn
    // pull them inwards to real values.
    float minAim = 1, maxAim = 0;
    // The first argument of PlayerSeed stays at 0, so the same 200 players are drawn on each run
    // and the counts below do not vary by chance.
    for (long player = 1; player <= 200; ++player) {
        const BotProfile p = BotProfile::Draw(PlayerSeed(0, player), upgrades);
        EXPECT_GE(p.reactionFrames, 0);
        EXPECT_LE(p.reactionFrames, 12);
        EXPECT_LE(p.gateMissRate, 0.34f);
        // A saver must have an upgrade to save for, so an empty preference is allowed just for the
        // others.
        if (p.saver) {
            EXPECT_FALSE(p.preferredUpgrade.empty());
        }
        savers += p.saver;
        noPreference += p.preferredUpgrade.empty();
        minAim = std::min(minAim, p.aimNoise);
        maxAim = std::max(maxAim, p.aimNoise);
    }
    // The bounds are loose: more than 20 of 200, over a tenth, must be savers and as many must
    // have no preference. They check that the crowd varies, not its exact shares.
    EXPECT_GT(savers, 20);
    EXPECT_GT(noPreference, 20);
    EXPECT_LT(minAim, 0.1f);
    EXPECT_GT(maxAim, 0.5f);
}

// Builds a shard in memory from player and level pairs. The rows go through ToCsvLine, so they
// have the same form as lines read from a file, with the other fields at their defaults.
BalanceShard Shard(std::string file, std::vector<std::string> header, std::vector<std::pair<int, int>> rows) {
    BalanceShard shard{std::move(file), std::move(header), {}};
    for (const auto& [player, level] : rows) {
        BalanceRow row;
        row.player = player;
        row.level = level;
        row.completed = true;
        shard.rows.push_back(ToCsvLine(row));
    }
    return shard;
}

// Shards join in player and level order under the header they share; what cannot be one run's
// file is refused with the shard and the player named.
TEST(BalanceShards, JoinInPlayerOrderOrRefuseWhatIsNotOneRun) {
    const std::vector<std::string> header = {"# build game", BalanceCsvHeader()};
    std::string error;
    // The shard with players 2 and 4 is passed first, so joining the shards in argument order
    // would fail the checks below.
    const std::string merged = MergeBalanceShards(
        {Shard("b.csv", header, {{2, 1}, {2, 2}, {4, 1}, {4, 2}}), Shard("a.csv", header, {{1, 1}, {1, 2}, {3, 1}, {3, 2}})},
        error);
    ASSERT_EQ(error, "");
    std::vector<std::string> lines;
    // Collects just the lines that end in a newline. Text after the last newline would be dropped,
    // so the count below also shows that the final row is terminated.
    for (std::size_t at = 0, nl; (nl = merged.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(merged.substr(at, nl - at));
    // Two header lines and eight rows: the shared header must appear once, not once per shard.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "# build game");
    // Rows start at index 2, with two levels per player. Index 5, for example, must be player 3 /
    // 2 + 1 = 2 and level 3 % 2 + 1 = 2.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        BalanceRow row;
        ASSERT_TRUE(FromCsvLine(lines[i], row)) << lines[i];
        EXPECT_EQ(row.player, static_cast<int>(i - 2) / 2 + 1);
        EXPECT_EQ(row.level, static_cast<int>(i - 2) % 2 + 1);
    }

    struct Case {
        const char* what;
        std::vector<BalanceShard> shards;
        const char* error;
    };
    // In the first two cases the message names the later shard and compares it with the earlier
    // one. The gap case needs one shard alone, since player 2 is missing between 1 and 3.
    const Case cases[] = {
        {"other headers", {Shard("a.csv", header, {{1, 1}}), Shard("b.csv", {BalanceCsvHeader()}, {{2, 1}})},
         "b.csv: its header differs from a.csv's"},
        {"a player twice", {Shard("a.csv", header, {{1, 1}}), Shard("b.csv", header, {{1, 1}, {2, 1}})},
         "b.csv: player 1 is in a.csv too"},
        {"a gap", {Shard("a.csv", header, {{1, 1}, {3, 1}})}, "player 2 is in no shard"},
        {"nothing", {}, "no shards to merge"},
    };
    for (const Case& c : cases) {
        // error is shared by the cases, so it is cleared to keep one message from passing for the
        // next.
        error.clear();
        EXPECT_EQ(MergeBalanceShards(c.shards, error), "") << c.what;
        // rfind with position 0 can match just at the start, so this checks that the message
        // begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.what << ": " << error;
    }
}

TEST(BalanceShards, AShardFileIsItsHeaderThenRowsOnly) {
    const std::string dir = ::testing::TempDir();
    const auto write = [&dir](const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a reader. Binary mode keeps "\n" as one byte on each
        // platform.
        std::ofstream(dir + name, std::ios::binary) << text;
        return dir + name;
    };
    BalanceRow row;
    row.player = 3;
    const std::string good = write("good.csv", "# note\n" + BalanceCsvHeader() + "\n" + ToCsvLine(row) + "\n");
    BalanceShard shard;
    std::string error;
    ASSERT_TRUE(ReadBalanceShard(good, shard, error)) << error;
    // The header keeps the note and the column line in order, without their newlines, and the rows
    // stay as raw text.
    EXPECT_EQ(shard.header, (std::vector<std::string>{"# note", BalanceCsvHeader()}));
    EXPECT_EQ(shard.rows, std::vector<std::string>{ToCsvLine(row)});

    const std::string torn = write("torn.csv", BalanceCsvHeader() + "\n" + ToCsvLine(row) + "\n3,1,2.5\n");
    EXPECT_FALSE(ReadBalanceShard(torn, shard, error));
    EXPECT_EQ(error, torn + ":3: not a row of a balance run: \"3,1,2.5\"");
    // This file starts directly with a row, so it is refused for the missing header although the
    // row itself is valid.
    EXPECT_FALSE(ReadBalanceShard(write("rows.csv", ToCsvLine(row) + "\n"), shard, error));
    EXPECT_NE(error.find("no header line"), std::string::npos) << error;
    // No file of this name is written by this test, so opening it must fail with the path in the
    // message.
    EXPECT_FALSE(ReadBalanceShard(dir + "missing.csv", shard, error));
    EXPECT_EQ(error, dir + "missing.csv: cannot be read");
}

}  // namespace
}  // namespace rm::app
