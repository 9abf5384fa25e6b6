#include <gtest/gtest.h>

#include <cmath>

#include "app/window/gl/ui_geometry.h"

namespace rm::app {
namespace {

float Area(const std::vector<UiVertex>& tris) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec2 u = tris[i + 1].position - tris[i].position,
                   v = tris[i + 2].position - tris[i].position;
        a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

UiDraw Rect(FillMethod method, float fill, int origin = 0, bool clockwise = true) {
    UiDraw d;
    d.rect = {100, 50, 200, 80};
    d.fillMethod = method;
    d.fillAmount = fill;
    d.fillOrigin = origin;
    d.fillClockwise = clockwise;
    return d;
}

TEST(FilledRect, CoversTheFilledShareOfTheRectangleAndStaysInside) {
    struct Case {
        FillMethod method;
        float fill;
        int origin;
        bool clockwise;
        float share;  // of the rectangle's area
    } cases[] = {
        {FillMethod::Horizontal, 1, 0, true, 1},
        {FillMethod::Horizontal, 0.25f, 0, true, 0.25f},
        {FillMethod::Horizontal, 0.25f, 1, true, 0.25f},
        {FillMethod::Vertical, 0.6f, 0, true, 0.6f},
        {FillMethod::Vertical, 0.6f, 1, true, 0.6f},
        {FillMethod::Radial360, 1, 0, true, 1},
        // By symmetry about the centre, half a turn and a quarter turn from a side's middle cover
        // half and a quarter of the area whatever the rectangle's shape.
        {FillMethod::Radial360, 0.5f, 0, true, 0.5f},
        {FillMethod::Radial360, 0.5f, 3, false, 0.5f},
        {FillMethod::Radial360, 0.25f, 2, true, 0.25f},
        {FillMethod::Radial360, 0.75f, 1, false, 0.75f},
        {FillMethod::Horizontal, 2, 0, true, 1},  // clamped
        {FillMethod::Radial360, 0, 0, true, 0},
        {FillMethod::Horizontal, NAN, 0, true, 0},
    };
    for (const Case& c : cases) {
        std::vector<UiVertex> tris;
        AppendFilledRect(Rect(c.method, c.fill, c.origin, c.clockwise), tris);
        EXPECT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(Area(tris), c.share * 200 * 80, 0.5f)
            << "method " << static_cast<int>(c.method) << " fill " << c.fill << " origin "
            << c.origin;
        for (const UiVertex& v : tris) {
            EXPECT_GE(v.position.x, 100 - 1e-3f);
            EXPECT_LE(v.position.x, 300 + 1e-3f);
            EXPECT_GE(v.position.y, 50 - 1e-3f);
            EXPECT_LE(v.position.y, 130 + 1e-3f);
            // Texture coordinates follow the position, so a filled sprite is cut, not squeezed.
            EXPECT_NEAR(v.uv.x, (v.position.x - 100) / 200, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.position.y - 50) / 80, 1e-4f);
        }
    }
}

TEST(FilledRect, FillsFromTheChosenSide) {
    std::vector<UiVertex> right, top, clockwiseFromTop;
    AppendFilledRect(Rect(FillMethod::Horizontal, 0.5f, 1), right);
    for (const UiVertex& v : right) EXPECT_GE(v.position.x, 200 - 1e-3f);
    AppendFilledRect(Rect(FillMethod::Vertical, 0.5f, 1), top);
    for (const UiVertex& v : top) EXPECT_GE(v.position.y, 90 - 1e-3f);
    // A quarter turn clockwise from the top covers the top right quarter around the centre.
    AppendFilledRect(Rect(FillMethod::Radial360, 0.25f, 0, true), clockwiseFromTop);
    for (const UiVertex& v : clockwiseFromTop) {
        EXPECT_GE(v.position.x, 200 - 1e-3f);
        EXPECT_GE(v.position.y, 90 - 1e-3f);
    }
}

}  // namespace
}  // namespace rm::app
