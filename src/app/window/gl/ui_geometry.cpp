/*
 * Appends the triangles for the filled part of a UI rectangle to the caller's list. A straight
 * fill is one quad whose texture coordinates are cut together with its edge, so the picture is
 * uncovered and not squeezed. A partial radial fill is a fan of triangles, with angles in radians
 * clockwise from up.
 */
#include "app/window/gl/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace rm::app {
namespace {

void AddQuad(std::vector<UiVertex>& out, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
    const UiVertex a{lo, uvLo}, b{{hi.x, lo.y}, {uvHi.x, uvLo.y}}, c{hi, uvHi},
        d{{lo.x, hi.y}, {uvLo.x, uvHi.y}};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// The point where the ray from the centre at ANGLE (radians, 0 = up, clockwise) leaves a
// rectangle of half size H.
Vec2 EdgePoint(float angle, Vec2 h) {
    // Sine gives x and cosine y, so angle 0 points up. A direction nearly parallel to a side gets
    // a huge distance instead of a division by zero, and the other side wins the minimum.
    const Vec2 dir(std::sin(angle), std::cos(angle));
    const float tx = std::abs(dir.x) > 1e-6f ? h.x / std::abs(dir.x) : 1e30f;
    const float ty = std::abs(dir.y) > 1e-6f ? h.y / std::abs(dir.y) : 1e30f;
    return dir * std::min(tx, ty);
}

}  // namespace

void AppendFilledRect(const UiDraw& d, std::vector<UiVertex>& out) {
    // NaN counts as empty, which keeps it out of the vertices.
    const float fill = std::isnan(d.fillAmount) ? 0.f : math::Clamp01(d.fillAmount);
    if (fill <= 0.f || d.rect.width <= 0.f || d.rect.height <= 0.f) return;
    const Vec2 lo(d.rect.x, d.rect.y), size(d.rect.width, d.rect.height), hi = lo + size;

    switch (d.fillMethod) {
        case FillMethod::Horizontal:
            if (d.fillOrigin == 1)
                AddQuad(out, {hi.x - size.x * fill, lo.y}, hi, {1 - fill, 0}, {1, 1});
            else
                AddQuad(out, lo, {lo.x + size.x * fill, hi.y}, {0, 0}, {fill, 1});
            return;
        case FillMethod::Vertical:
            if (d.fillOrigin == 1)
                AddQuad(out, {lo.x, hi.y - size.y * fill}, hi, {0, 1 - fill}, {1, 1});
            else
                AddQuad(out, lo, {hi.x, lo.y + size.y * fill}, {0, 0}, {1, fill});
            return;
        case FillMethod::Radial360: break;
    }
    if (fill >= 1.f) {
        AddQuad(out, lo, hi, {0, 0}, {1, 1});
        return;
    }
    // A fan from the centre; its rim runs along the rectangle's edge, with a vertex at every
    // corner it passes so the edges stay straight.
    const Vec2 centre = lo + size * 0.5f, half = size * 0.5f;
    const float tau = 2 * math::kPi;
    // The double remainder brings negative origins into 0 to 3: -1 becomes 3, the left.
    const float start = static_cast<float>(((d.fillOrigin % 4) + 4) % 4) * tau / 4;
    const float dir = d.fillClockwise ? 1.f : -1.f;
    const float sweep = fill * tau;
    const float corner = std::atan2(half.x, half.y);  // of the top right corner, from up
    std::vector<float> angles{start};
    // The extra turns catch corners past a full circle. On a square, half a clockwise fill from
    // the left runs from 270 to 450 degrees and meets corners at 315 and 405, the latter being 45
    // plus a turn.
    for (float c : {corner, tau / 2 - corner, tau / 2 + corner, tau - corner})
        for (int turn = -1; turn <= 1; ++turn) {
            const float k = c + static_cast<float>(turn) * tau;
            const float along = (k - start) * dir;
            if (along > 0 && along < sweep) angles.push_back(k);
        }
    // Sorted along the sweep, neighbouring angles bound one triangle each; the end angle follows
    // because it lies beyond every corner kept.
    std::sort(angles.begin(), angles.end(), [dir](float x, float y) { return x * dir < y * dir; });
    angles.push_back(start + sweep * dir);
    auto vertex = [&](Vec2 p) { return UiVertex{p, (p - lo) / size}; };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        out.push_back(vertex(centre));
        out.push_back(vertex(centre + EdgePoint(angles[i], half)));
        out.push_back(vertex(centre + EdgePoint(angles[i + 1], half)));
    }
}

}  // namespace rm::app
