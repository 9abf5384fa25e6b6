// Ranged fields: a number outside a field's registered range is refused wherever a value enters
// (a content file, a tool's rows, a single read), naming the field, and the field keeps its value.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content_types.h"
#include "platform/content/field_rows.h"

namespace rm::test {
namespace {

// An asset with one float and one int field, enough to check both kinds of number against a range.
class Volume : public Asset {
    RM_ASSET(Volume)
public:
    // Differs from the default registered below, 0.7, so a test can tell which of the two a loaded
    // asset got.
    float level = 0.5f;
    int steps = 4;
};

void RegisterVolume(TypeRegistry& r) {
    // Range() applies to the field registered just before it, so each call has to follow its own
    // Field(). Both ends belong to the range.
    r.Asset<Volume>().Field("level", &Volume::level, 0.7f).Range(0, 1).Field("steps", &Volume::steps).Range(4, 10);
    // The order here sets the row numbers a tool sees: Level is row 0 and Steps is row 1.
    r.EditRows<Volume>().Row("Level", "level").Row("Steps", "steps");
}

TEST(FieldRange, TheRangeIsRegisteredWithTheField) {
    TypeRegistry r;
    RegisterVolume(r);
    const FieldInfo* level = r.FindField(*r.Find("Volume"), "level");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->ranged);
    EXPECT_EQ(level->minValue, 0);
    EXPECT_EQ(level->maxValue, 1);
    // The expected value is written 0.7f because the float widened to a double is not equal to the
    // double 0.7.
    EXPECT_EQ(level->defaultValue, Json(0.7f));
}

TEST(FieldRange, AReadOutsideTheRangeIsRefusedAndTheEndsAreIn) {
    TypeRegistry r;
    RegisterVolume(r);
    const FieldInfo* level = r.FindField(*r.Find("Volume"), "level");
    const FieldInfo* steps = r.FindField(*r.Find("Volume"), "steps");
    struct Case {
        const FieldInfo* field;
        Json value;
        std::string error;  // "" when taken
    };
    // Both ends of the level range are taken. A value of the wrong type gets the type's message,
    // not the range's, and 1e300 must be refused before it is turned into an int, which could not
    // hold it.
    const std::vector<Case> cases = {
        {level, 0, ""},
        {level, 1, ""},
        {level, 0.25, ""},
        {level, 7, "level 7 is outside its range 0 to 1"},
        {level, -0.01, "level -0.01 is outside its range 0 to 1"},
        {level, "loud", "expected a number, got \"loud\""},
        {steps, 10, ""},
        {steps, 3, "steps 3 is outside its range 4 to 10"},
        {steps, 1e300, "steps 1e+300 is outside its range 4 to 10"},
    };
    for (const Case& c : cases) {
        Volume v;
        // Known values inside both ranges, so a refused read that still wrote something would show
        // in the checks at the end of the loop.
        v.level = 0.5f;
        v.steps = 5;
        // A context collects errors, so each row needs its own; otherwise one refusal would make
        // the rows after it look refused too.
        ReadContext ctx(r, "test");
        c.field->read(v, c.value, ctx);
        if (c.error.empty()) {
            EXPECT_TRUE(ctx.ok()) << c.value << ": " << FormatErrors(ctx.errors());
            continue;
        }
        ASSERT_FALSE(ctx.ok()) << c.value;
        EXPECT_NE(ctx.errors().front().message.find(c.error), std::string::npos)
            << c.value << ": " << ctx.errors().front().message;
        EXPECT_EQ(v.level, 0.5f) << c.value;
        EXPECT_EQ(v.steps, 5) << c.value;
    }
}

TEST(FieldRange, AContentFileAndAToolsRowsAreCheckedAlike) {
    auto library = std::make_unique<ContentLibrary>();
    RegisterVolume(library->types());
    std::vector<ContentError> errors;
    EXPECT_FALSE(library->Load(Files({{"assets/Music.json", R"({"type": "Volume", "level": 2})"}}), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "content/assets/Music.json: /level: level 2 is outside its range 0 to 1");

    // The list is used again, and a message left from the refused load would confuse the output of
    // the next check.
    errors.clear();
    // The same library and asset name are used again, so the refused load must not have left the
    // name taken.
    ASSERT_TRUE(library->Load(Files({{"assets/Music.json", R"({"type": "Volume", "steps": 6})"}}), errors))
        << FormatErrors(errors);
    Volume& music = *library->FindAsset<Volume>("Music");
    EXPECT_FLOAT_EQ(music.level, 0.7f);  // the registered default
    const std::vector<FieldRow> rows = MakeRows(library->types(), music);
    ASSERT_EQ(rows.size(), 2u);
    // The new values are text, matched to the rows by position: 0.9 is fine for Level, but 11 is
    // past the upper end of Steps.
    const std::vector<RowError> refused = ApplyRows(library->types(), music, rows, {"0.9", "11"});
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].row, 1u);
    EXPECT_NE(refused[0].reason.find("steps 11 is outside its range 4 to 10"), std::string::npos) << refused[0].reason;
    EXPECT_FLOAT_EQ(music.level, 0.7f);  // all or nothing
    // With 10, the upper end itself, both values are accepted and both fields are written.
    EXPECT_TRUE(ApplyRows(library->types(), music, rows, {"0.9", "10"}).empty());
    EXPECT_FLOAT_EQ(music.level, 0.9f);
    EXPECT_EQ(music.steps, 10);
}

}  // namespace
}  // namespace rm::test
