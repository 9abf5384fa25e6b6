/*
 * Builds icon atlases at several sizes and reads them back through their name lookups and alpha
 * samples. ShapeOf reduces a picture to its covered share and 64 sample points, neither of which
 * depends on its size in pixels, so the same icon can be compared between a small and a large
 * atlas. The other tests check which names are known and that the stretchable shapes have borders,
 * clear corners and a solid middle.
 */
#include <gtest/gtest.h>

#include "app/window/gl/icon_atlas.h"

namespace rm::app {
namespace {

// The share of NAME's cell its picture covers, and at which points (a coarse 8 x 8 map).
struct Shape {
    double coverage = 0;
    std::vector<bool> coarse;
};

// NAME must be in the atlas, since the cell is dereferenced unchecked; the caller asserts both
// lookups first.
Shape ShapeOf(const IconAtlas& atlas, const std::string& name) {
    const IconAtlas::Cell* c = atlas.Find(name);
    // The cast truncates, so the added half turns a float product such as 23.9999 into 24. The
    // width serves for both axes, which takes the picture as square.
    const int inner =
        static_cast<int>((c->uvHi.x - c->uvLo.x) * static_cast<float>(atlas.width()) + 0.5f);
    Shape s;
    double sum = 0;
    for (int y = 0; y < inner; ++y)
        for (int x = 0; x < inner; ++x) sum += atlas.AlphaAt(name, x, y) / 255.0;
    s.coverage = sum / (inner * inner);
    // Samples the middle of each eighth, row by row: with an inner side of 24 the points run from
    // 24 / 16 = 1 to 15 * 24 / 16 = 22, with 128 from 8 to 120.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            s.coarse.push_back(
                atlas.AlphaAt(name, (2 * i + 1) * inner / 16, (2 * j + 1) * inner / 16) > 127);
    return s;
}

TEST(IconAtlas, EveryIconRastersAsTheSameShapeAtASmallAndALargeSize) {
    const IconAtlas small(24), large(128);
    ASSERT_FALSE(IconAtlas::Names().empty());
    for (const std::string& name : IconAtlas::Names()) {
        SCOPED_TRACE(name);
        ASSERT_NE(small.Find(name), nullptr);
        ASSERT_NE(large.Find(name), nullptr);
        const Shape a = ShapeOf(small, name), b = ShapeOf(large, name);
        // A picture: neither empty nor a filled square (even the rounded ones lose corners).
        EXPECT_GT(b.coverage, 0.08);
        EXPECT_LT(b.coverage, 0.995);
        EXPECT_NEAR(a.coverage, b.coverage, 0.08) << "the small one is another shape";
        int differ = 0;
        // Each mismatch adds one; up to an eighth of the points may differ, as edges fall
        // differently on a coarse pixel grid.
        for (std::size_t i = 0; i < a.coarse.size(); ++i) differ += a.coarse[i] != b.coarse[i];
        EXPECT_LE(differ, 8) << "of 64 sample points";
    }
}

TEST(IconAtlas, KnowsTheContentsSpritesAndNoOthers) {
    const IconAtlas atlas(32);
    for (const char* name : {"coin",          "xp",
                             "settings",      "pause",
                             "retry",         "sound_on",
                             "sound_off",     "vibration_on",
                             "vibration_off", "hand",
                             "lock",          "arrow_left",
                             "arrow_right",   "button",
                             "panel",         "pill",
                             "bar",           "circle",
                             "dev",           "economy",
                             "unlock_ring",   "unlock_frame",
                             "upgrade_firerate",
                             "upgrade_range", "upgrade_capacity",
                             "upgrade_damage"})
        EXPECT_NE(atlas.Find(name), nullptr) << name;
    EXPECT_EQ(atlas.Find("no such sprite"), nullptr);
    EXPECT_EQ(atlas.Find(""), nullptr);
    EXPECT_EQ(atlas.AlphaAt("no such sprite", 1, 1), 0);
}

TEST(IconAtlas, RoundedShapesSliceWithClearCornersAndASolidMiddle) {
    const IconAtlas atlas(64);
    for (const char* name : {"button", "panel", "pill", "bar"}) {
        SCOPED_TRACE(name);
        const IconAtlas::Cell* c = atlas.Find(name);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->sliced);
        EXPECT_GT(c->borderUv, 0.f);
        // Two opposite borders may meet but not overlap; the small allowance absorbs float
        // rounding when they meet exactly.
        EXPECT_LE(c->borderUv * 2, c->uvHi.x - c->uvLo.x + 1e-6f);
        const int inner =
            static_cast<int>((c->uvHi.x - c->uvLo.x) * static_cast<float>(atlas.width()) + 0.5f);
        EXPECT_EQ(atlas.AlphaAt(name, 0, 0), 0);
        EXPECT_EQ(atlas.AlphaAt(name, inner - 1, inner - 1), 0);
        EXPECT_EQ(atlas.AlphaAt(name, inner / 2, inner / 2), 255);
    }
    EXPECT_FALSE(atlas.Find("coin")->sliced);
    // Plain rectangles sample one white texel.
    EXPECT_EQ(atlas.white().uvLo, atlas.white().uvHi);
}

}  // namespace
}  // namespace rm::app
