// The editor's rows for every tuning asset: the labels and values it opens with, and what saving
// typed rows does to the asset.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devpage/variable_asset_types.h"
#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "platform/content/field_rows.h"

namespace {

using rm::FieldRow;
using rm::RowInput;

// Every registered field of ASSET as JSON: the whole asset, to compare before and after.
rm::Json Fields(const rm::Object& asset) {
    // TypeOf looks up the type of the object behind the base reference, so one helper serves every
    // kind. Fields without a row are included too, which lets a comparison notice a save that
    // touched something it should not have.
    const rm::TypeRegistry& types = VariableAssetTypes();
    rm::Json out = rm::Json::object();
    for (const rm::FieldInfo* f : types.AllFields(*types.TypeOf(asset)))
        out[f->name] = f->write(asset, types);
    return out;
}

// Turning the rows into plain columns lets one comparison check the count, the order and the
// content of a whole column at once.
std::vector<std::string> Labels(const std::vector<FieldRow>& rows) {
    std::vector<std::string> out;
    for (const FieldRow& r : rows) out.push_back(r.label);
    return out;
}
// Besides being compared, this column is fed back to ApplyRows as typed text. That works because
// it holds exactly one entry per row, in row order.
std::vector<std::string> Texts(const std::vector<FieldRow>& rows) {
    std::vector<std::string> out;
    for (const FieldRow& r : rows) out.push_back(r.text);
    return out;
}
std::vector<RowInput> Inputs(const std::vector<FieldRow>& rows) {
    std::vector<RowInput> out;
    for (const FieldRow& r : rows) out.push_back(r.input);
    return out;
}

// The two lists are treated differently by the rows: each entry of upgradePrices gets its own
// "Value n" row, while upgradeValues shows only its first entry, 12, as "Initial Value".
std::unique_ptr<rm::Asset> MakeUpgrade() {
    auto u = std::make_unique<UpgradeVariable>();
    u->UpgradeName = "FireRate";
    u->UpgradeMaxLevel = 15;
    u->InitialPrice = 50;
    u->increasePerLevel = 30.5f;
    u->increaseOfIncrease = 10;
    u->upgradePrices = {50, 80, 120};
    u->upgradeValues = {12, 12.5f, 13};
    return u;
}

// The three vectors run in parallel: entry i of labels, texts and inputs describes row i. The
// asset comes from a function because saving changes it, so each use needs a newly filled one.
struct KindCase {
    const char* kind;
    std::function<std::unique_ptr<rm::Asset>()> make;  // a filled asset
    std::vector<std::string> labels;
    std::vector<std::string> texts;  // what the rows open with
    std::vector<RowInput> inputs;
};

// One letter per row keeps the inputs column of the table below short enough to read beside the
// labels.
const RowInput I = RowInput::Integer, D = RowInput::Decimal, T = RowInput::Text;

// The kind string doubles as the registered type name, because the round trip passes it to the
// registry's Find. The other tests search this table by the same string to get a filled asset.
std::vector<KindCase> Kinds() {
    return {
        {"IntVariable",
         [] {
             auto a = std::make_unique<IntVariable>();
             a->id = 3;
             a->Value = -42;
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Value"}, {"3", "-42"}, {I, I}},
        {"FloatVariable",
         [] {
             auto a = std::make_unique<FloatVariable>();
             a->id = 1;
             // 0.1f is not exactly a tenth, so the expected text "0.1" shows that rows use the
             // short form, which must still read back as the very same float.
             a->Value = 0.1f;
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Value"}, {"1", "0.1"}, {I, D}},
        {"BoolVariable",
         [] {
             auto a = std::make_unique<BoolVariable>();
             a->id = 9;
             // The flag is true and yet its row is expected to open as an empty text, so the value
             // cannot be read off the row.
             a->Value = true;
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Value"}, {"9", ""}, {I, I}},
        {"StringVariable",
         [] {
             auto a = std::make_unique<StringVariable>();
             a->id = 4;
             a->Value = "Hello, tester";
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Value"}, {"4", "Hello, tester"}, {I, T}},
        {"ClampVariable",
         [] {
             auto a = std::make_unique<ClampVariable>();
             a->id = 5;
             // The two limits differ only in sign, so rows that swapped Max and Min would show up
             // in the texts.
             a->MaxValue = 2.25f;
             a->MinValue = -2.25f;
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Max Value", "Min Value"}, {"5", "2.25", "-2.25"}, {I, D, D}},
        {"IntListVariable",
         [] {
             auto a = std::make_unique<IntListVariable>();
             a->id = 6;
             // Each element has its own row with its index in the label. The zero must open as "0"
             // and not as a blank, since a blank text means "keep what is there" when saving.
             a->Value = {7, 0, -1};
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Value 0", "Value 1", "Value 2"}, {"6", "7", "0", "-1"}, {I, I, I, I}},
        {"FloatListVariable",
         [] {
             auto a = std::make_unique<FloatListVariable>();
             a->id = 7;
             // A hundred million is exactly a float, and its row is expected in full digits
             // without an exponent.
             a->Value = {1.5f, 100000000};
             return std::unique_ptr<rm::Asset>(std::move(a));
         },
         {"ID", "Value 0", "Value 1"}, {"7", "1.5", "100000000"}, {I, D, D}},
        {"UpgradeVariable", MakeUpgrade,
         {"Name", "Upgrade Max Level", "Initial Price", "Initial Value", "Increase Per Level",
          "Increase Of Increase", "Value 0", "Value 1", "Value 2"},
         {"FireRate", "15", "50", "12", "30.5", "10", "50", "80", "120"},
         {T, I, D, D, D, D, D, D, D}},
    };
}

// Every kind opens with its rows in order, and saving the rows as they opened gives the same
// asset again, written into a fresh one (the boolean row, blank, keeps the fresh one's value).
TEST(EditorRows, EveryAssetKindRoundTripsThroughItsRows) {
    const rm::TypeRegistry& types = VariableAssetTypes();
    for (const KindCase& c : Kinds()) {
        SCOPED_TRACE(c.kind);
        const std::unique_ptr<rm::Asset> filled = c.make();
        const std::vector<FieldRow> rows = rm::MakeRows(types, *filled);
        EXPECT_EQ(Labels(rows), c.labels);
        EXPECT_EQ(Texts(rows), c.texts);
        EXPECT_EQ(Inputs(rows), c.inputs);

        // The result of Find is used at once, so every kind in the table has to be a registered
        // name.
        std::unique_ptr<rm::Asset> fresh = types.Find(c.kind)->create();
        // Lists keep their length: the fresh one needs as many elements as there are rows.
        const rm::Json before = Fields(*fresh);
        rm::Json shaped = before;
        const rm::Json filledFields = Fields(*filled);
        // Each list of the filled asset becomes a list of zeros of the same length: {7, 0, -1}
        // turns into {0, 0, 0}. Other fields keep the fresh defaults, so a scalar that matches the
        // filled asset afterwards got its value from the rows, or had it by default.
        for (const auto& [name, value] : filledFields.items())
            if (value.is_array()) shaped[name] = std::vector<int>(value.size(), 0);
        // The shaped JSON is read back through the same registered fields that wrote it, which is
        // how the fresh asset gets its list lengths before any row is applied.
        for (const rm::FieldInfo* f : types.AllFields(*types.TypeOf(*fresh))) {
            rm::ReadContext ctx(types);
            f->read(*fresh, shaped[f->name], ctx);
        }
        // The rows were made from the filled asset but are applied to the fresh one, which works
        // because both now have the same layout. An empty result means that no row was refused.
        EXPECT_TRUE(rm::ApplyRows(types, *fresh, rows, Texts(rows)).empty());
        rm::Json expected = Fields(*filled);
        if (std::string(c.kind) == "BoolVariable") expected["Value"] = false;
        if (std::string(c.kind) == "UpgradeVariable")  // only the first value has a row
            expected["upgradeValues"] = {12, 0, 0};
        EXPECT_EQ(Fields(*fresh), expected);
    }
}

// A blank text leaves its field alone, so each case lists only the fields that should differ
// afterwards. For the list, row 0 is the ID and rows 1 to 3 are the elements, so "70" in row 2
// turns {7, 0, -1} into {7, 70, -1}.
TEST(EditorRows, EmptyRowsKeepTheirValueAndTypedOnesAreWritten) {
    const rm::TypeRegistry& types = VariableAssetTypes();
    // The texts follow the row order, while expected uses the registered field names, which differ
    // from the labels: "Id" against "ID", "MinValue" against "Min Value".
    struct Case {
        const char* kind;
        std::vector<std::string> texts;
        rm::Json expected;  // the fields that changed
    };
    // In the upgrade case, row 2 is the initial price, row 3 writes the first of the upgradeValues
    // and row 8 the third of the upgradePrices. The other entries of both lists must survive. The
    // clamp case also shows that "-.5" without a leading zero is accepted as -0.5.
    const std::vector<Case> cases = {
        {"FloatVariable", {"", ""}, {}},
        {"FloatVariable", {"", "2.5"}, {{"Value", 2.5}}},
        {"IntListVariable", {"", "", "70", ""}, {{"Value", {7, 70, -1}}}},
        {"ClampVariable", {"15", "", "-.5"}, {{"Id", 15}, {"MinValue", -0.5}}},
        {"UpgradeVariable",
         {"", "", "75.25", "1", "", "", "", "", "999"},
         {{"InitialPrice", 75.25}, {"upgradeValues", {1, 12.5, 13}}, {"upgradePrices", {50, 80, 999}}}},
        {"StringVariable", {"", "typed text"}, {{"Value", "typed text"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.texts[1]);
        // The asset stays null unless the table has an entry of this kind, and it is dereferenced
        // right after the loop, so a new case needs a matching entry in Kinds().
        std::unique_ptr<rm::Asset> asset;
        for (const KindCase& k : Kinds())
            if (std::string(k.kind) == c.kind) asset = k.make();
        // The expected state is taken before the save and then overlaid with the changes, so every
        // field that is not named must come through untouched.
        rm::Json expected = Fields(*asset);
        for (const auto& [name, value] : c.expected.items()) expected[name] = value;
        const auto rows = rm::MakeRows(types, *asset);
        EXPECT_TRUE(rm::ApplyRows(types, *asset, rows, c.texts).empty());
        EXPECT_EQ(Fields(*asset), expected);
    }
}

// Since the row opens blank for both values, a blank must keep the flag as it was, or saving an
// untouched page would change it. Typed text counts by its number and not its spelling, so "00" is
// false just like "0".
TEST(EditorRows, TheBooleanRowOpensBlankAndAnyNonZeroNumberIsTrue) {
    const rm::TypeRegistry& types = VariableAssetTypes();
    struct Case {
        bool before;
        const char* typed;
        bool after;
    };
    for (const Case& c : {Case{true, "", true}, Case{false, "", false}, Case{true, "0", false},
                          Case{false, "7", true}, Case{false, "-1", true}, Case{true, "00", false}}) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        BoolVariable flag;
        flag.Value = c.before;
        const auto rows = rm::MakeRows(types, flag);
        // This stops the test when the count is off, because the next lines index row 1.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].text, "");
        EXPECT_EQ(rows[1].placeholder, "0 or 1");
        // The empty first text keeps the ID, so only the flag's row is at work here.
        EXPECT_TRUE(rm::ApplyRows(types, flag, rows, {"", c.typed}).empty());
        EXPECT_EQ(flag.Value, c.after);
    }
}

// A row that cannot be read refuses the whole save: the row and why come back, and nothing of
// the asset changes, not even the good rows typed beside it.
TEST(EditorRows, ARowThatCannotBeReadLeavesTheAssetExactlyAsItWas) {
    const rm::TypeRegistry& types = VariableAssetTypes();
    // A one followed by forty zeros is 1e40, past the largest float of about 3.4e38 and far past
    // any int, so the same text is refused by both kinds of row.
    const std::string huge = "1" + std::string(40, '0');
    // badRow counts from zero in row order, so 7 in the upgrade case is the price labelled "Value
    // 1".
    struct Case {
        const char* kind;
        std::vector<std::string> texts;
        std::size_t badRow;
        const char* reason;  // part of it
    };
    // The reasons depend on how the text fails. A lone sign or point "is not a number", while
    // "1..2" gives "expected a number". For an int, 3000000000 exceeds 2147483647 and gets its own
    // reason, apart from "too large" for the 41 digits. Most cases put a good value such as "8"
    // ahead of the bad one, so a save that wrote rows as it went would fail the last check.
    const std::vector<Case> cases = {
        {"FloatVariable", {"8", "-"}, 1, "\"-\" is not a number"},
        {"FloatVariable", {"8", "."}, 1, "\".\" is not a number"},
        {"FloatVariable", {"8", "-."}, 1, "is not a number"},
        {"FloatVariable", {"8", huge}, 1, "a float can hold"},
        {"IntVariable", {"1e40", "3"}, 0, "whole number"},
        {"IntVariable", {"8", huge}, 1, "too large"},
        {"IntVariable", {"8", "3000000000"}, 1, "expected an int"},
        {"IntVariable", {"8", "2.5"}, 1, "whole number"},
        {"IntListVariable", {"8", "1", "-", "3"}, 2, "is not a number"},
        {"BoolVariable", {"8", "-"}, 1, "is not a number"},
        {"UpgradeVariable", {"Renamed", "", "", "", "", "", "", "1..2", ""}, 7, "expected a number"},
        {"ClampVariable", {"", "", "1.2.3"}, 2, "expected a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " row " + std::to_string(c.badRow) + ": " + c.texts[c.badRow]);
        std::unique_ptr<rm::Asset> asset;
        for (const KindCase& k : Kinds())
            if (std::string(k.kind) == c.kind) asset = k.make();
        const rm::Json before = Fields(*asset);
        const auto errors = rm::ApplyRows(types, *asset, rm::MakeRows(types, *asset), c.texts);
        // Each case has a single unreadable row, so exactly one error is due, and the lines below
        // index it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].row, c.badRow);
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << errors[0].reason;
        // The reason has to fit on one line.
        EXPECT_EQ(errors[0].reason.find('\n'), std::string::npos);
        EXPECT_EQ(Fields(*asset), before);
    }
}

// Without upgradeValues there is no entry for the initial value to show, so its row is left out
// and the later rows move up: "Increase Per Level" is row 3 here instead of row 4. Code that finds
// rows by a fixed index has to allow for this.
TEST(EditorRows, AnUpgradeWithoutValuesHasNoInitialValueRowAndOtherTypesNoRows) {
    const rm::TypeRegistry& types = VariableAssetTypes();
    UpgradeVariable bare;
    bare.upgradePrices = {5};
    EXPECT_EQ(Labels(rm::MakeRows(types, bare)),
              (std::vector<std::string>{"Name", "Upgrade Max Level", "Initial Price",
                                        "Increase Per Level", "Increase Of Increase", "Value 0"}));
    // An asset type without a row layout gives an empty list and not an error.
    Materials unlisted;
    EXPECT_TRUE(rm::MakeRows(types, unlisted).empty());
}

TEST(EditorRows, NumbersShowInTheirShortestPlainForm) {
    struct Case {
        float value;
        const char* shown;
    };
    // Negative zero loses its sign. The digits for 1e20f are those of the float nearest to it,
    // written out without an exponent, and 0.0001f stays in plain decimals as well.
    for (const Case& c : {Case{12, "12"}, Case{2.5f, "2.5"}, Case{0.1f, "0.1"}, Case{-0.f, "0"},
                          Case{187.5f, "187.5"}, Case{1e20f, "100000002004087734272"},
                          Case{0.0001f, "0.0001"}})
        EXPECT_EQ(rm::PlainNumber(c.value), c.shown);
}

}  // namespace
