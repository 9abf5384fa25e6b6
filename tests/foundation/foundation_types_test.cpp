/*
 * Checks how the foundation's asset types are registered and read, at two levels. The fixture
 * tests work on a bare type registry: they look a type up by name, compare its field list, or read
 * JSON into a new asset while a ReadContext gathers the errors. The FoundationContent tests pass
 * whole files to ContentLibrary::Load and compare the error text, since a clash of names shows
 * between files and not within one. At both levels RegisterFoundationTypes has to fill the
 * registry before a type is looked up or a file is loaded.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/foundation_types.h"
#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "platform/content/content_library.h"
#include "platform/content/read_context.h"

namespace {

/// Reads JSON into a fresh asset of TYPENAME field by field, as the content loader does.
std::unique_ptr<rm::Asset> ReadAsset(const rm::TypeRegistry& r, const char* typeName,
                                     const rm::Json& json, rm::ReadContext& ctx) {
    const rm::TypeInfo* type = r.Find(typeName);
    // Null stands both for a name that is not registered and for a type with no create function.
    if (!type || !type->create) return nullptr;
    std::unique_ptr<rm::Asset> asset = type->create();
    for (const rm::FieldInfo* field : r.AllFields(*type)) {
        // A key left out keeps the value create() gave the field, which is how UpgradeMaxLevel
        // comes to be -1 below. The loop walks the type's fields and not the JSON, so a key that
        // matches no field is passed over without an error.
        if (!json.contains(field->name)) continue;
        // Kept in a named local so that it lives until the read below is over; an error in the
        // field "Value" is then reported at "/Value".
        auto at = ctx.At(field->name);
        field->read(*asset, json[field->name], ctx);
    }
    return asset;
}

class FoundationTypesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from its own freshly
    // filled registry.
    FoundationTypesTest() { RegisterFoundationTypes(registry); }
    rm::TypeRegistry registry;
};

TEST_F(FoundationTypesTest, EveryAssetTypeIsRegisteredWithItsContentFieldNames) {
    // Names are listed in the order AllFields gives them, because the vectors are compared element
    // by element: a field that is added, dropped, renamed or moved fails the test.
    const std::pair<const char*, std::vector<std::string>> expected[] = {
        {"BoolVariable", {"Id", "Value"}},
        {"ClampVariable", {"Id", "MaxValue", "MinValue"}},
        {"FloatListVariable", {"Id", "Value"}},
        {"FloatVariable", {"Id", "Value"}},
        {"IntListVariable", {"Id", "Value"}},
        {"IntVariable", {"Id", "Value"}},
        {"StringVariable", {"Id", "Value"}},
        {"Materials", {"pairKey", "pairValue"}},
        {"UpgradeVariable",
         {"UpgradeName", "UpgradeMaxLevel", "InitialPrice", "increasePerLevel",
          "increaseOfIncrease", "upgradePrices", "upgradeValues", "upgradeValueLimit"}},
    };
    for (const auto& [name, fields] : expected) {
        const rm::TypeInfo* type = registry.Find(name);
        // Stops the whole test, as the next lines dereference the type; the softer checks below
        // let the remaining types be compared after a mismatch.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->category, rm::TypeCategory::Asset) << name;
        std::vector<std::string> got;
        for (const rm::FieldInfo* f : registry.AllFields(*type)) got.push_back(f->name);
        EXPECT_EQ(got, fields) << name;
    }
}

TEST_F(FoundationTypesTest, UpgradeAssetReadsFromContent) {
    rm::ReadContext ctx(registry, "FireRate.json");
    auto asset = ReadAsset(registry, "UpgradeVariable",
                           {{"UpgradeName", "FireRate"}, {"InitialPrice", 100},
                            {"upgradePrices", {100, 150}}, {"upgradeValues", {1.0, 1.2, 1.5}}},
                           ctx);
    // Checked before the values, so that a failed read prints its own errors instead of a puzzling
    // mismatch further down.
    ASSERT_TRUE(ctx.ok()) << rm::FormatErrors(ctx.errors());
    auto* upgrade = dynamic_cast<UpgradeVariable*>(asset.get());
    ASSERT_NE(upgrade, nullptr);
    // The key is the UpgradeName with "Level" after it. An empty name would therefore give plain
    // "Level", which is why the content check further down refuses one.
    EXPECT_EQ(upgrade->LevelKey(), "FireRateLevel");
    EXPECT_EQ(upgrade->UpgradeMaxLevel, -1);  // left out: no limit
    // Compared exactly, so each number must arrive as the very float its literal names.
    EXPECT_EQ(upgrade->upgradeValues, (std::vector<float>{1.0f, 1.2f, 1.5f}));
}

TEST_F(FoundationTypesTest, BadValuesAreReportedWithTheirPlace) {
    rm::ReadContext ctx(registry, "Limits.json");
    // Id is good and Value is text where a whole number is needed: one error is expected, and the
    // Id that was read keeps its value.
    auto asset = ReadAsset(registry, "IntVariable", {{"Id", 3}, {"Value", "eight"}}, ctx);
    // Has to stop the test on a wrong count, since the next line indexes the first error.
    ASSERT_EQ(ctx.errorCount(), 1u);
    EXPECT_EQ(ctx.errors()[0].pointer, "/Value");
    EXPECT_EQ(dynamic_cast<IntVariable&>(*asset).id, 3);

    // A context of its own, because the first one already holds an error and its ok() would stay
    // false. The two content fields fill the two halves of one member, pair.
    rm::ReadContext pairCtx(registry, "Gold.json");
    auto pair = ReadAsset(registry, "Materials", {{"pairKey", "Gold"}, {"pairValue", 4}}, pairCtx);
    ASSERT_TRUE(pairCtx.ok()) << rm::FormatErrors(pairCtx.errors());
    EXPECT_EQ(dynamic_cast<Materials&>(*pair).pair, (std::pair<std::string, int>{"Gold", 4}));
}

// The names that stand for one thing must name one thing: a variable's Id (its row on the
// developer page) and an upgrade's UpgradeName (the key its level is stored under).
TEST(FoundationContent, NamesThatStandForOneThingAreRefusedWhenEmptyOrTaken) {
    // Valid when it stands in one file; the same text under two paths is what makes the clash.
    const std::string fireRate = R"({"type": "UpgradeVariable", "UpgradeName": "FireRate"})";
    struct Case {
        const char* label;
        std::vector<std::pair<std::string, std::string>> files;
        std::vector<std::string> errors;
    };
    // Ids are compared across types, so an IntVariable and a ClampVariable clash on 7, while the
    // two files that leave Id out do not clash with each other. The error is placed on the later
    // file of the list and names the earlier one.
    const Case cases[] = {
        {"distinct names, Ids left out", {{"assets/A.json", R"({"type": "IntVariable", "Id": 1})"},
                                          {"assets/B.json", R"({"type": "FloatVariable", "Id": 2})"},
                                          {"assets/C.json", R"({"type": "IntVariable"})"},
                                          {"assets/D.json", R"({"type": "BoolVariable"})"},
                                          {"assets/FireRate.json", fireRate}}, {}},
        {"one Id on two variables", {{"assets/A.json", R"({"type": "IntVariable", "Id": 7})"},
                                     {"assets/B.json", R"({"type": "ClampVariable", "Id": 7})"}},
         {"content/assets/B.json: /Id: Id 7 is taken by content/assets/A.json already"}},
        {"one UpgradeName on two upgrades", {{"assets/FireRate.json", fireRate}, {"assets/Rate.json", fireRate}},
         {R"(content/assets/Rate.json: /UpgradeName: UpgradeName "FireRate" is taken by content/assets/FireRate.json already)"}},
        {"empty UpgradeName", {{"assets/Range.json", R"({"type": "UpgradeVariable", "UpgradeName": ""})"}},
         {"content/assets/Range.json: /UpgradeName: UpgradeName must not be empty: the upgrade's level is "
          "stored under it (an empty one would be the player's Level)"}},
        {"UpgradeName left out", {{"assets/Range.json", R"({"type": "UpgradeVariable"})"}},
         {"content/assets/Range.json: /UpgradeName: UpgradeName must not be empty: the upgrade's level is "
          "stored under it (an empty one would be the player's Level)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new library for each case, so that names taken in one case cannot clash with those of
        // the next.
        rm::ContentLibrary library;
        RegisterFoundationTypes(library.types());
        std::vector<rm::ContentFile> files;
        // The second path, with "content/" in front, is the one the expected messages show.
        for (const auto& [path, text] : c.files) files.push_back({path, "content/" + path, text});
        std::vector<rm::ContentError> errors;
        EXPECT_EQ(library.Load(files, errors, "content"), c.errors.empty());
        std::vector<std::string> lines;
        for (const rm::ContentError& e : errors) lines.push_back(e.ToString());
        // The whole list is compared, so an extra error fails as surely as a missing one.
        EXPECT_EQ(lines, c.errors);
    }
}

// Every purchase changes what it names: an upgrade level whose value, held to the limit the game
// applies, goes no further than the level before it's is refused, as is a level sold with no
// value of its own. Upgrades whose values are not held to a limit are not checked.
TEST(FoundationContent, AnUpgradeLevelThatBuysNothingIsRefused) {
    // MORE must hold at least one field: the text before it ends in a comma, which would not be
    // valid JSON with nothing after it.
    const auto upgrade = [](const std::string& more) {
        return R"({"type": "UpgradeVariable", "UpgradeName": "FireRate", )" + more + "}";
    };
    struct Case {
        const char* label;
        std::string text;
        std::string error;  // "" for accepted
    };
    // In "past the limit" the values 12, 13.8, 14.2 and 14.6 are held to 12, 13.8, 14 and 14:
    // level 3 still gains on level 2, level 4 gains nothing. Levels count from 1 and the index in
    // the pointer from 0, so level 4 is /upgradeValues/3. UpgradeMaxLevel counts purchases: 4 of
    // them lead from level 1 to level 5, which needs a fifth value.
    const Case cases[] = {
        {"rising below the limit", upgrade(R"("UpgradeMaxLevel": 3, "upgradeValues": [12, 13, 13.5, 14], "upgradeValueLimit": 14)"), ""},
        {"past the limit", upgrade(R"("UpgradeMaxLevel": 3, "upgradeValues": [12, 13.8, 14.2, 14.6], "upgradeValueLimit": 14)"),
         "content/assets/FireRate.json: /upgradeValues/3: level 4's value 14.6 is held to 14, no more than level 3's: "
         "buying it would change nothing (upgradeValueLimit 14)"},
        {"a level that stays", upgrade(R"("upgradeValues": [22, 25, 25, 28], "upgradeValueLimit": 80)"),
         "content/assets/FireRate.json: /upgradeValues/2: level 3's value 25 is held to 25, no more than level 2's: "
         "buying it would change nothing (upgradeValueLimit 80)"},
        {"sold past its values", upgrade(R"("UpgradeMaxLevel": 4, "upgradeValues": [22, 25, 28, 31], "upgradeValueLimit": 80)"),
         "content/assets/FireRate.json: /upgradeValues: has 4 values, and level 5 is sold (UpgradeMaxLevel 4): buying it "
         "would change nothing"},
        {"no limit: the values are not read", upgrade(R"("UpgradeMaxLevel": 4, "upgradeValues": [8, 8, 8])"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        rm::ContentLibrary library;
        RegisterFoundationTypes(library.types());
        std::vector<rm::ContentError> errors;
        EXPECT_EQ(library.Load({{"assets/FireRate.json", "content/assets/FireRate.json", c.text}}, errors, "content"),
                  c.error.empty());
        // Compares the first error; the empty check comes first because front() on an empty vector
        // is undefined.
        EXPECT_EQ(errors.empty() ? "" : errors.front().ToString(), c.error);
    }
}

}  // namespace
