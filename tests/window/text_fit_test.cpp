#include <gtest/gtest.h>

#include <sstream>

#include "app/window/gl/text_fit.h"

namespace rm::app {
namespace {

// Every character 0.6 em wide: widths are easy to work out by hand.
float Mono(std::string_view s) { return 0.6f * static_cast<float>(s.size()); }

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(WrapWords, BreaksOnlyBetweenWordsAndKeepsTheTextsOwnBreaks) {
    struct Case {
        const char* text;
        float maxEm;
        std::vector<std::string> lines;
    } cases[] = {
        {"Fire Rate", 3, {"Fire", "Rate"}},
        {"Fire Rate", 5.4f, {"Fire Rate"}},           // exactly as wide as allowed
        {"+5\nRange", 1.2f, {"+5", "Range"}},         // a word too wide keeps a line to itself
        {"  a   bb  c ", 4, {"a bb c"}},              // blanks at the ends and runs of them
        {"a\n\nb\n", 10, {"a", "", "b"}},  // an empty line stays, a last newline adds none
        {"Power 2 9/9", 0, {"Power 2 9/9"}},          // no width: no wrapping
        {"", 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapWords(c.text, c.maxEm, Mono), c.lines) << c.text << " in " << c.maxEm;
}

TEST(FitText, PicksLineBreaksAndSizesThatKeepTheTextInItsBox) {
    struct Case {
        const char* text;
        TextFitRequest request;
        std::vector<std::string> lines;
        float size, scale;
    };
    auto fixed = [](Vec2 box, float size) {
        TextFitRequest r;
        r.box = box;
        r.size = size;
        return r;
    };
    auto autoSized = [](Vec2 box, float min, float max) {
        TextFitRequest r;
        r.box = box;
        r.autoSize = true;
        r.minSize = min;
        r.maxSize = max;
        return r;
    };
    const Case cases[] = {
        // Fits as it stands.
        {"NO AMMO!", fixed({2.4f, 0.6f}, 0.5f), {"NO AMMO!"}, 0.5f, 1},
        // Two lines 2.16 high in a box 2 high: shrunk, never broken inside "Range".
        {"+5\nRange", fixed({2.8f, 2}, 0.9f), {"+5", "Range"}, 0.9f, 2 / 2.16f},
        // Broken at the box's width, two lines shrink less than one long one.
        {"Fire Rate", fixed({2.8f, 2}, 0.9f), {"Fire", "Rate"}, 0.9f, 2 / 2.16f},
        // Just too wide for one line: shrunk a little on one line beats a lot on two.
        {"Power 22", fixed({1.9f, 0.4f}, 0.4f), {"Power 22"}, 0.4f, 0.4f / 0.48f},
        // Auto size: two lines fill the height at 2 / 2.4; one line would be far smaller.
        {"Fire Rate", autoSized({2.8f, 2}, 0.2f, 2), {"Fire", "Rate"}, 2 / 2.4f, 1},
        // The largest of the range fits.
        {"5", autoSized({1, 0.8f}, 0.1f, 0.5f), {"5"}, 0.5f, 1},
        // Nothing fits even at the smallest: the smallest, shrunk to the box's width.
        {"Capacity", autoSized({1, 1}, 2, 3), {"Capacity"}, 2, 1 / 9.6f},
        // Bounds given the wrong way round.
        {"5", autoSized({1, 0.8f}, 0.5f, 0.1f), {"5"}, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextFit fit = FitText(c.text, c.request, Mono);
        EXPECT_EQ(fit.lines, c.lines);
        EXPECT_NEAR(fit.size, c.size, c.size * 2e-3f);
        EXPECT_NEAR(fit.scale, c.scale, 1e-3f);
        // Whatever the layout, every word is whole and the text stays inside the box.
        std::string rejoined;
        for (const std::string& line : fit.lines) rejoined += line + " ";
        EXPECT_EQ(Words(rejoined), Words(c.text));
        EXPECT_LE(fit.extent.x * fit.scale, c.request.box.x * 1.001f);
        EXPECT_LE(fit.extent.y * fit.scale, c.request.box.y * 1.001f);
    }
}

TEST(FitText, NothingToShowForEmptyTextOrNoSize) {
    EXPECT_TRUE(FitText("", TextFitRequest{}, Mono).lines.empty());
    TextFitRequest none;
    none.autoSize = true;
    none.minSize = none.maxSize = 0;
    const TextFit fit = FitText("abc", none, Mono);
    EXPECT_TRUE(fit.lines.empty());
    EXPECT_EQ(fit.size, 0.f);
}

}  // namespace
}  // namespace rm::app
