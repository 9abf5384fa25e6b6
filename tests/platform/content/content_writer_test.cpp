// The content writer: an edit changes the text only where the edit is, in the files' own style.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/content/content_writer.h"

namespace {

using rm::ContentText;
using rm::WriteJson;

// Each object sits on a line of its own after one space, so the separator an insert has to copy is
// a comma, a line break and a space. A holds a nested transform, B an empty list and C a plain
// last member, which gives each kind of edit below a place to act.
const char* const kScene = "{\"objects\": [\n"
                           " {\"name\": \"A\", \"transform\": {\"position\": [0, 0, 1]}},\n"
                           " {\"name\": \"B\", \"components\": []},\n"
                           " {\"name\": \"C\", \"tag\": \"x\"}\n"
                           "]}";

TEST(ContentWriterTest, EditsChangeOnlyTheirOwnText) {
    struct Case {
        const char* what;
        // Rows that expect a refusal negate the edit's result, so true means "as this row expects"
        // throughout and the loop needs only one check.
        std::function<bool(ContentText&)> edit;
        std::string expected;  // the whole text after the edit
    };
    // The pieces rebuild the sample: head + a + ",\n" + b + ",\n" + c + tail equals kScene byte
    // for byte. A row rewrites only the piece its edit touches, so a stray change elsewhere shows
    // up as a difference. Change kScene and these pieces together.
    const std::string head = "{\"objects\": [\n";
    const std::string a = " {\"name\": \"A\", \"transform\": {\"position\": [0, 0, 1]}}";
    const std::string b = " {\"name\": \"B\", \"components\": []}";
    const std::string c = " {\"name\": \"C\", \"tag\": \"x\"}";
    const std::string tail = "\n]}";
    const std::vector<Case> cases = {
        {"a value is replaced in place",
         [](ContentText& t) { return t.Set("/objects/0/transform/position", WriteJson::array({-2.5, 0, 105})); },
         head + " {\"name\": \"A\", \"transform\": {\"position\": [-2.5, 0, 105]}},\n" + b + ",\n" + c + tail},
        {"a value set to what it is keeps the author's text",
         [](ContentText& t) { return t.Set("/objects/0/transform/position", WriteJson::array({0.0, 0, 1.0})); },
         kScene},
        {"a missing member goes after the last one, objects on the way made",
         [](ContentText& t) { return t.Set("/objects/2/transform/position", WriteJson::array({1, 2, 3})); },
         head + a + ",\n" + b + ",\n" + " {\"name\": \"C\", \"tag\": \"x\", \"transform\": {\"position\": [1, 2, 3]}}" + tail},
        {"an element goes into an empty list",
         [](ContentText& t) { return t.SetText("/objects/1/components/-", "{\"type\": \"Spline\"}"); },
         head + a + ",\n" + " {\"name\": \"B\", \"components\": [{\"type\": \"Spline\"}]}" + ",\n" + c + tail},
        {"an element added at the end takes the list's separator",
         [](ContentText& t) { return t.Insert("/objects", 3, "{\"name\": \"D\"}"); },
         head + a + ",\n" + b + ",\n" + c + ",\n {\"name\": \"D\"}" + tail},
        {"an element inserted in the middle too",
         [](ContentText& t) { return t.Insert("/objects", 1, "{\"name\": \"D\"}"); },
         head + a + ",\n {\"name\": \"D\"},\n" + b + ",\n" + c + tail},
        {"the first element removed takes the separator after it",
         [](ContentText& t) { return t.Remove("/objects/0"); }, head + b + ",\n" + c + tail},
        {"a later element removed takes the separator before it",
         [](ContentText& t) { return t.Remove("/objects/2"); }, head + a + ",\n" + b + tail},
        {"a member removed with its name",
         [](ContentText& t) { return t.Remove("/objects/2/tag"); }, head + a + ",\n" + b + ",\n {\"name\": \"C\"}" + tail},
        {"a path through a string is refused and changes nothing",
         [](ContentText& t) { return !t.Set("/objects/0/name/x", 1); }, kScene},
        {"an index past the end of a list is refused",
         [](ContentText& t) { return !t.Set("/objects/7/name", "Z"); }, kScene},
        {"removing what is not there is refused",
         [](ContentText& t) { return !t.Remove("/objects/0/nothing"); }, kScene},
    };
    for (const Case& k : cases) {
        // Every row starts from a fresh copy, because the paths count objects in the unedited
        // text: after "/objects/0" is removed, "/objects/2" would name nothing.
        ContentText text(kScene);
        ASSERT_TRUE(text.ok());
        EXPECT_TRUE(k.edit(text)) << k.what;
        EXPECT_EQ(text.text(), k.expected) << k.what;
        EXPECT_TRUE(text.ok()) << k.what;
    }
}

TEST(ContentWriterTest, NumbersAreWrittenAsTheFilesWriteThem) {
    // A double that equals a float gets the short digits of that float: 0.7f widens to about
    // 0.69999998808 and still gives "0.7". 1.8000000000000003 is no float's value, so all its
    // digits stay, and 123456789 must not slip to the nearest float, 123456792. Negative zero
    // loses its sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {105, "105"},       {-2.5, "-2.5"},        {0.7f, "0.7"},  {0.1f, "0.1"}, {-0.0, "0"},
        {1e-5f, "1e-05"},   {1.8000000000000003, "1.8000000000000003"}, {3.25, "3.25"},
        {123456789, "123456789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(rm::WriteContentNumber(value), text) << value;
    const WriteJson entry = {{"template", "ShooterGate"}, {"name", "Gate5"},
                             {"transform", {{"position", WriteJson::array({2.5, 0, 60})}}}, {"on", true}};
    // Members come out in the order they were put in, with "template" ahead of "name"; sorting by
    // name would turn them round.
    EXPECT_EQ(rm::WriteContentValue(entry),
              "{\"template\": \"ShooterGate\", \"name\": \"Gate5\", \"transform\": {\"position\": [2.5, 0, 60]}, \"on\": true}");
}

TEST(ContentWriterTest, TextThatIsNotJsonRefusesEveryEdit) {
    // The faults differ: a list never closed, text after the end, nothing at all, a missing colon
    // and a string never closed.
    for (const char* bad : {"{\"objects\": [", "{\"a\": 1} x", "", "{\"a\" 1}", "[\"open]"}) {
        ContentText text(bad);
        EXPECT_FALSE(text.ok()) << bad;
        std::string why;
        EXPECT_FALSE(text.Set("/a", 2, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
        // The text comes back as it was given, even though it could not be parsed.
        EXPECT_EQ(text.text(), bad);
    }
}

}  // namespace
