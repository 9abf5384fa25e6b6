/*
 * Draws the game's UI icons from signed distance formulas and packs them into one square RGBA
 * image. The distance functions describe shapes, a painter turns them into grey and coverage for
 * one cell, and a fixed table of recipes says which layers make up each named picture. The atlas
 * constructor gives every recipe a cell of its own after a solid white first one, and records
 * where each lies in texture coordinates. Lookups by name then read what the constructor stored.
 * Pictures are grey levels with alpha, and within a recipe later layers cover, cut or shade only
 * what earlier ones left.
 */
#include "app/window/gl/icon_atlas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace rm::app {
namespace {

// Shapes as signed distances in a cell's own square, -1..1 both ways with y up: negative inside.
using Sdf = std::function<float(Vec2)>;

// The distance is in cell units, where the whole cell is 2 wide; Layer counts on that to size the
// soft edge.
float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}

// HALF is the full half size, rounding included, so RADIUS must not exceed its smaller side; equal
// to it, the short ends become half circles. For p (1, 0), c (0, 0), half (0.5, 0.5) and radius
// 0.1, q is (0.6, -0.4) and the distance is 0.6 + 0 - 0.1 = 0.5.
float Box(Vec2 p, Vec2 c, Vec2 half, float radius) {
    // Folds the four quadrants into one and shrinks the box by RADIUS; q is measured from that
    // smaller core.
    const Vec2 q = glm::abs(p - c) - half + Vec2(radius);
    // The first term measures points outside the core, the second those inside it; one of the two
    // is zero. Taking RADIUS off grows the core back with round corners.
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// A line of half thickness R with round ends.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    const Vec2 pa = p - a, ba = b - a;
    // H is how far along A to B the nearest point lies, held to 0..1 so that points beyond an end
    // measure to that end. A and B must differ, or this divides zero by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.f, 1.f);
    return glm::length(pa - ba * h) - r;
}

// A band of half thickness T along the circle (C, R) from angle A0 to A1 (degrees, from +x
// anticlockwise), with round ends.
float Arc(Vec2 p, Vec2 c, float r, float a0, float a1, float t) {
    const Vec2 q = p - c;
    // atan2 gives -180..180, and the loop only adds turns, so A0 should not be below -180. For an
    // arc from 60 to 350, a point at -90 becomes 270 and is on the band; one at 0 becomes 360 and
    // is past its end.
    float a = glm::degrees(std::atan2(q.y, q.x));
    while (a < a0) a += 360;
    // With A0 = 0 and A1 = 360 each angle passes here, which is how the recipes draw whole rings.
    if (a <= a1) return std::abs(glm::length(q) - r) - t;
    // Outside the arc's angles the nearest part is one of its two end points; the distance to it,
    // less T, makes the round cap.
    auto end = [&](float deg) {
        const float rad = glm::radians(deg);
        return c + Vec2(std::cos(rad), std::sin(rad)) * r;
    };
    return std::min(glm::length(p - end(a0)), glm::length(p - end(a1))) - t;
}

// Any simple polygon, convex or not.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
    // D holds the smallest squared distance to an edge, so a single square root at the end is
    // enough. V must not be empty, and neighbouring corners must differ, since each edge's length
    // is divided by.
    float d = glm::dot(p - v[0], p - v[0]);
    // The sign flips at each edge crossed by a ray from P: an odd number of crossings leaves it
    // negative, meaning inside. The corners may run either way round.
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const Vec2 e = v[j] - v[i], w = p - v[i];
        // W less its projection on the edge, held to the edge's ends, is the shortest way from the
        // edge to P.
        const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.f, 1.f);
        d = std::min(d, glm::dot(b, b));
        // One comparison includes equality and the other does not, so a corner shared by two edges
        // is not counted twice, and a level edge never counts. C3 tells on which side of the edge
        // P lies.
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Turns P anticlockwise about the origin. Applied to a sampled point before a shape is measured,
// it turns the drawn shape the opposite way.
Vec2 Rotate(Vec2 p, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// One cell being painted: grey levels with coverage, composited layer over layer.
class Painter {
public:
    // Both planes start at zero, a fully clear cell. ALPHA_ takes its size from VALUE_, so VALUE_
    // has to be declared first.
    Painter(int inner) : inner_(inner), value_(std::size_t(inner * inner)), alpha_(value_.size()) {}

    /// Paints SHAPE in grey GREY (1 is white) over what is there.
    void Fill(const Sdf& shape, float grey = 1) {
        // GREY is multiplied by coverage before it is added, which keeps VALUE_ premultiplied.
        // Grey 0.5 at coverage 0.5 over solid white gives 0.25 + 0.5 = 0.75, with alpha still 1.
        Layer(shape, [grey](float& v, float& a, float c) {
            v = grey * c + v * (1 - c);
            a = c + a * (1 - c);
        });
    }
    /// Clears SHAPE out of what is there.
    void Cut(const Sdf& shape) {
        // Both planes shrink by the same factor, so a half-cut pixel keeps its grey and loses only
        // coverage.
        Layer(shape, [](float& v, float& a, float c) {
            v *= 1 - c;
            a *= 1 - c;
        });
    }
    /// Grey level G(p) times what is there inside SHAPE (shading without changing coverage).
    void Shade(const std::function<float(Vec2)>& g) {
        // Runs over the whole cell and so touches every layer painted so far; a layer that must
        // keep its full brightness is painted afterwards.
        for (int y = 0; y < inner_; ++y)
            for (int x = 0; x < inner_; ++x) value_[Index(x, y)] *= g(At(x, y));
    }
    // Still premultiplied: a caller wanting the plain grey divides by alpha, as the IconAtlas
    // constructor does.
    float value(int x, int y) const { return value_[Index(x, y)]; }
    float alpha(int x, int y) const { return alpha_[Index(x, y)]; }

private:
    // The loop shared by Fill and Cut: it turns SHAPE's distance into coverage 0..1 and lets BLEND
    // change the pixel's value and alpha in place.
    template <class Blend>
    void Layer(const Sdf& shape, Blend blend) {
        // One pixel's width in cell units. A pixel centre right on the outline gets coverage 0.5,
        // one half a pixel inside gets 1, and one half a pixel outside gets 0.
        const float pixel = 2.f / static_cast<float>(inner_);
        for (int y = 0; y < inner_; ++y)
            for (int x = 0; x < inner_; ++x) {
                // One pixel's worth of soft edge: smooth at every size.
                const float c = std::clamp(0.5f - shape(At(x, y)) / pixel, 0.f, 1.f);
                // Untouched pixels are skipped, since blending with coverage 0 would change
                // nothing.
                if (c > 0) blend(value_[Index(x, y)], alpha_[Index(x, y)], c);
            }
    }
    // The centre of a pixel in cell units: with 4 pixels a side, x = 0 gives -0.75 and x = 3 gives
    // 0.75. Row 0 is the bottom of the picture.
    Vec2 At(int x, int y) const {
        const float s = static_cast<float>(inner_);
        return {(static_cast<float>(x) + 0.5f) / s * 2 - 1,
                (static_cast<float>(y) + 0.5f) / s * 2 - 1};
    }
    std::size_t Index(int x, int y) const { return std::size_t(y * inner_ + x); }
    int inner_;
    std::vector<float> value_, alpha_;  // value premultiplied by alpha
};

// One named picture: how to paint it and, for stretchable ones, how its corners are kept.
struct Recipe {
    std::string name;
    std::function<void(Painter&)> paint;
    // At 0 the picture is not sliced, and CORNERPIXELS is then ignored.
    float sliceRadius = 0;  // > 0: a rounded rectangle of this corner radius (cell units)
    float cornerPixels = 0;
};

// GREY below 1 darkens the picture: a switched-off setting shows its device dimmed.
void Speaker(Painter& p, float grey = 1) {
    p.Fill([](Vec2 q) { return Box(q, {-0.6f, 0}, {0.16f, 0.22f}, 0.04f); }, grey);
    p.Fill([](Vec2 q) {
        return Polygon(q, {{-0.5f, 0.22f}, {-0.08f, 0.58f}, {-0.08f, -0.58f}, {-0.5f, -0.22f}});
    }, grey);
}

void Phone(Painter& p, float grey = 1) {
    // Body first, then the screen in a darker grey over it; the screen scales with GREY too, so at
    // 0.35 it comes to about 0.19.
    p.Fill([](Vec2 q) { return Box(q, {0, 0}, {0.32f, 0.6f}, 0.1f); }, grey);
    p.Fill([](Vec2 q) { return Box(q, {0, 0.04f}, {0.22f, 0.44f}, 0.03f); }, 0.55f * grey);
}

// A hand with its forefinger up; the fingertip is the point it shows.
const Vec2 kHandFingertip{-0.18f, 0.78f};
// The minimum of several distances is their union, so palm, thumb and fingers become one outline
// without inner seams.
float Hand(Vec2 q) {
    float d = Box(q, {0.05f, -0.42f}, {0.38f, 0.36f}, 0.16f);
    d = std::min(d, Segment(q, {-0.18f, -0.2f}, kHandFingertip, 0.14f));
    d = std::min(d, Segment(q, {-0.33f, -0.4f}, {-0.62f, -0.12f}, 0.12f));
    // Three folded fingers at x = 0.06, 0.22 and 0.38, each ending 0.06 lower than the one before.
    for (int k = 0; k < 3; ++k) {
        const float x = 0.06f + 0.16f * static_cast<float>(k);
        d = std::min(d, Segment(q, {x, -0.2f}, {x, 0.12f - 0.06f * k}, 0.1f));
    }
    return d;
}

float Slash(Vec2 q) {
    return Segment(q, {-0.75f, -0.75f}, {0.75f, 0.75f}, 0.08f);
}

// Built on first use and kept. The order decides the cells: recipe i goes to slot i + 1. Names
// must be unique, as a later duplicate would replace the earlier one's cell.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> r;
        // RADIUS serves both the painted corner and the slice border, so the two cannot drift
        // apart. The stored painter captures by value because it outlives this call.
        auto rounded = [&r](std::string name, float radius, float corner, bool lip) {
            r.push_back(
                {std::move(name),
                 [radius, lip](Painter& p) {
                     p.Fill([radius](Vec2 q) { return Box(q, {0, 0}, {1, 1}, radius); });
                     // A lighter top and a darker lower lip read as a raised surface.
                     if (lip)
                         p.Shade([](Vec2 q) { return q.y < -0.55f ? 0.78f : 0.92f + 0.08f * q.y; });
                 },
                 radius, corner});
        };
        // The lip's shading runs from 1 at the top edge to about 0.88 at y = -0.55, then drops at
        // once to 0.78 below it.
        rounded("button", 0.5f, 22, true);
        rounded("panel", 0.4f, 26, false);
        for (const char* pill : {"pill", "bar", "BarPositive", "BarNegative"})
            rounded(pill, 0.98f, 1e4f, false);
        // Radius 0.98 rather than 1 leaves room for the soft edge inside the cell once the picture
        // is 50 pixels or wider.
        r.push_back({"circle", [](Painter& p) {
                         p.Fill([](Vec2 q) { return Circle(q, {0, 0}, 0.98f); });
                     }});
        r.push_back({"coin", [](Painter& p) {
                         p.Fill([](Vec2 q) { return Circle(q, {0, 0}, 0.95f); });
                         p.Fill([](Vec2 q) { return Arc(q, {0, 0}, 0.7f, 0, 360, 0.06f); }, 0.78f);
                         p.Fill([](Vec2 q) { return Box(q, {0, 0}, {0.13f, 0.36f}, 0.1f); }, 0.78f);
                     }});
        r.push_back({"xp", [](Painter& p) {
                         // Ten corners, 36 degrees apart from the top, alternate between radius
                         // 0.98 and 0.42. The shift of 0.06 down balances the star, which then
                         // spans about -0.85 to 0.92 in height.
                         std::vector<Vec2> star;
                         for (int i = 0; i < 10; ++i) {
                             const float a = glm::radians(90.f + 36.f * static_cast<float>(i));
                             const float rad = i % 2 ? 0.42f : 0.98f;
                             star.push_back(Vec2(std::cos(a), std::sin(a)) * rad - Vec2(0, 0.06f));
                         }
                         p.Fill([star](Vec2 q) { return Polygon(q, star); });
                     }});
        r.push_back({"settings", [](Painter& p) {
                         // A disc joined with one tooth measured at eight turns of 45 degrees. The
                         // tooth starts at 0.54, inside the disc's 0.62, so no gap shows between
                         // them.
                         p.Fill([](Vec2 q) {
                             float d = Circle(q, {0, 0}, 0.62f);
                             for (int k = 0; k < 8; ++k)
                                 d = std::min(d, Box(Rotate(q, 45.f * static_cast<float>(k)),
                                                     {0, 0.74f}, {0.15f, 0.2f}, 0.05f));
                             return d;
                         });
                         // The hole comes after the fill and takes coverage away, so whatever lies
                         // behind the icon shows through it.
                         p.Cut([](Vec2 q) { return Circle(q, {0, 0}, 0.27f); });
                     }});
        r.push_back({"pause", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min(Box(q, {-0.3f, 0}, {0.16f, 0.62f}, 0.07f),
                                             Box(q, {0.3f, 0}, {0.16f, 0.62f}, 0.07f));
                         });
                     }});
        r.push_back({"retry", [](Painter& p) {
                         // The band runs from 60 round to 350 degrees, leaving a gap of 70 on the
                         // right; the triangle below covers the end at 350 as an arrowhead.
                         p.Fill([](Vec2 q) { return Arc(q, {0, -0.05f}, 0.58f, 60, 350, 0.13f); });
                         p.Fill([](Vec2 q) {
                             return Polygon(q, {{0.3f, 0.3f}, {0.9f, 0.3f}, {0.6f, -0.25f}});
                         });
                     }});
        r.push_back({"sound_on", [](Painter& p) {
                         Speaker(p);
                         p.Fill([](Vec2 q) {
                             return std::min(Arc(q, {-0.1f, 0}, 0.35f, -45, 45, 0.07f),
                                             Arc(q, {-0.1f, 0}, 0.65f, -45, 45, 0.07f));
                         });
                     }});
        // Off: the device dimmed under a bold mark, so on and off read apart at a glance.
        r.push_back({"sound_off", [](Painter& p) {
                         Speaker(p, 0.35f);
                         p.Fill([](Vec2 q) {
                             return std::min(Segment(q, {0.15f, -0.35f}, {0.8f, 0.35f}, 0.12f),
                                             Segment(q, {0.15f, 0.35f}, {0.8f, -0.35f}, 0.12f));
                         });
                     }});
        // One zigzag, mirrored by S to both sides of the phone. D starts far larger than any
        // distance in the cell, so the first segment replaces it.
        auto wiggles = [](Vec2 q) {
            float d = 1e9f;
            for (float s : {-1.f, 1.f})
                d = std::min({d, Segment(q, {0.55f * s, 0.35f}, {0.7f * s, 0.12f}, 0.05f),
                              Segment(q, {0.7f * s, 0.12f}, {0.55f * s, -0.12f}, 0.05f),
                              Segment(q, {0.55f * s, -0.12f}, {0.7f * s, -0.35f}, 0.05f)});
            return d;
        };
        r.push_back({"vibration_on", [wiggles](Painter& p) {
                         Phone(p);
                         p.Fill(wiggles);
                     }});
        r.push_back({"vibration_off", [](Painter& p) {
                         Phone(p, 0.35f);
                         // Taking 0.08 off the distance widens the bar's half thickness from 0.08
                         // to 0.16. Cutting that first leaves a clear margin on both sides of the
                         // bar filled next.
                         p.Cut([](Vec2 q) { return Slash(q) - 0.08f; });
                         p.Fill(Slash);
                     }});
        r.push_back({"hand", [](Painter& p) {
                         p.Fill([](Vec2 q) { return Hand(q); });
                         // A shadowed edge keeps the white hand visible on a white panel.
                         p.Shade([](Vec2 q) { return q.x > 0.36f ? 0.8f : 1.f; });
                     }});
        // The hand pressing: pushed a little into the screen, with a ripple at the fingertip.
        r.push_back({"hand_tap", [](Painter& p) {
                         const Vec2 press{0, 0.08f};
                         // Adding PRESS to the sampled point moves the hand down by 0.08, so its
                         // fingertip lands at (-0.18, 0.7), where the ripple is centred.
                         p.Fill([press](Vec2 q) { return Hand(q + press); });
                         p.Shade([](Vec2 q) { return q.x > 0.36f ? 0.8f : 1.f; });
                         // Painted after the shading, so the ripple stays white whatever its x.
                         p.Fill([press](Vec2 q) {
                             const Vec2 tip = kHandFingertip - press;
                             return std::min(Arc(q, tip, 0.3f, 120, 200, 0.045f),
                                             Arc(q, tip, 0.3f, -20, 60, 0.045f));
                         });
                     }});
        r.push_back({"lock", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min({Arc(q, {0, 0.2f}, 0.36f, 0, 180, 0.1f),
                                              Segment(q, {-0.36f, 0.2f}, {-0.36f, -0.1f}, 0.1f),
                                              Segment(q, {0.36f, 0.2f}, {0.36f, -0.1f}, 0.1f)});
                         });
                         // Painted over the lower ends of the shackle's legs, which reach down
                         // into the body.
                         p.Fill([](Vec2 q) { return Box(q, {0, -0.35f}, {0.58f, 0.45f}, 0.12f); });
                         p.Fill(
                             [](Vec2 q) {
                                 return std::min(Circle(q, {0, -0.28f}, 0.12f),
                                                 Segment(q, {0, -0.3f}, {0, -0.55f}, 0.06f));
                             },
                             0.5f);
                     }});
        r.push_back({"arrow_left", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min(Segment(q, {0.25f, 0.6f}, {-0.32f, 0}, 0.15f),
                                             Segment(q, {-0.32f, 0}, {0.25f, -0.6f}, 0.15f));
                         });
                     }});
        r.push_back({"arrow_right", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min(Segment(q, {-0.25f, 0.6f}, {0.32f, 0}, 0.15f),
                                             Segment(q, {0.32f, 0}, {-0.25f, -0.6f}, 0.15f));
                         });
                     }});
        r.push_back({"dev", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min({Segment(q, {-0.3f, 0.35f}, {-0.7f, 0}, 0.09f),
                                              Segment(q, {-0.7f, 0}, {-0.3f, -0.35f}, 0.09f),
                                              Segment(q, {0.3f, 0.35f}, {0.7f, 0}, 0.09f),
                                              Segment(q, {0.7f, 0}, {0.3f, -0.35f}, 0.09f),
                                              Segment(q, {0.14f, 0.55f}, {-0.14f, -0.55f}, 0.08f)});
                         });
                     }});
        r.push_back(
            {"economy", [](Painter& p) {
                 // Bars at y = -0.55, -0.17 and 0.21: steps of 0.38 with a height of 0.34 leave a
                 // thin clear gap of 0.04 between them.
                 for (int k = 0; k < 3; ++k) {
                     const float y = -0.55f + 0.38f * static_cast<float>(k);
                     p.Fill([y](Vec2 q) { return Box(q, {-0.15f, y}, {0.6f, 0.17f}, 0.17f); });
                     p.Fill(
                         [y](Vec2 q) {
                             return Box(q, {-0.15f, y}, {0.45f, 0.04f}, 0.04f);
                         },
                         0.75f);
                 }
                 // Comes last so that the coin overlaps the top bar rather than being covered by
                 // it.
                 p.Fill([](Vec2 q) { return Circle(q, {0.5f, 0.5f}, 0.4f); });
                 p.Fill([](Vec2 q) { return Box(q, {0.5f, 0.5f}, {0.07f, 0.2f}, 0.06f); }, 0.75f);
             }});
        r.push_back({"unlock_frame", [](Painter& p) {
                         // Keep these numbers equal to those of unlock_ring, or the fill no longer
                         // lies exactly on the frame.
                         p.Fill([](Vec2 q) { return Arc(q, {0, 0}, 0.85f, 0, 360, 0.1f); });
                     }});
        // The unlock ring's fill: the frame's own ring, whole; a radial fill shows as much of it
        // as the unlock has gone round, on the frame.
        r.push_back({"unlock_ring", [](Painter& p) {
                         p.Fill([](Vec2 q) { return Arc(q, {0, 0}, 0.85f, 0, 360, 0.1f); });
                     }});
        r.push_back({"upgrade_firerate", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return Polygon(q, {{0.2f, 0.95f},
                                                {-0.5f, -0.08f},
                                                {-0.04f, -0.08f},
                                                {-0.22f, -0.95f},
                                                {0.52f, 0.14f},
                                                {0.06f, 0.14f}});
                         });
                     }});
        r.push_back({"upgrade_range", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min({Arc(q, {0, 0}, 0.6f, 0, 360, 0.08f),
                                              Circle(q, {0, 0}, 0.14f),
                                              Segment(q, {0, 0.45f}, {0, 0.92f}, 0.07f),
                                              Segment(q, {0, -0.45f}, {0, -0.92f}, 0.07f),
                                              Segment(q, {0.45f, 0}, {0.92f, 0}, 0.07f),
                                              Segment(q, {-0.45f, 0}, {-0.92f, 0}, 0.07f)});
                         });
                     }});
        r.push_back({"upgrade_capacity", [](Painter& p) {
                         // The half ring ends at (-0.5, 0) and (0.5, 0), just where the two legs
                         // begin, and all three share the half thickness 0.2.
                         p.Fill([](Vec2 q) {
                             return std::min({Arc(q, {0, 0}, 0.5f, 180, 360, 0.2f),
                                              Segment(q, {-0.5f, 0}, {-0.5f, 0.55f}, 0.2f),
                                              Segment(q, {0.5f, 0}, {0.5f, 0.55f}, 0.2f)});
                         });
                         // The poles' tips, lighter than the yoke once tinted.
                         p.Shade([](Vec2 q) { return q.y > 0.42f ? 1.f : 0.8f; });
                     }});
        // A bullet striking: the runner gate's capacity, which is each bullet's damage.
        r.push_back({"upgrade_damage", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             // Measuring in the bullet's own turned axes lets an upright box and
                             // circle describe a slanted bullet.
                             const Vec2 b = Rotate(q, -35);
                             return std::min({Box(b, {-0.12f, -0.1f}, {0.2f, 0.42f}, 0.05f),
                                              Circle(b, {-0.12f, 0.3f}, 0.2f)});
                         });
                         p.Fill([](Vec2 q) {
                             return std::min({Segment(q, {0.42f, 0.62f}, {0.7f, 0.9f}, 0.07f),
                                              Segment(q, {0.55f, 0.32f}, {0.92f, 0.36f}, 0.07f),
                                              Segment(q, {0.2f, 0.78f}, {0.22f, 0.95f}, 0.07f)});
                         });
                         // The case's rim, darker once tinted.
                         p.Shade([](Vec2 q) { return Rotate(q, -35).y < -0.38f ? 0.75f : 1.f; });
                     }});
        // The developer page's pictures of the tuning assets' types.
        r.push_back({"var_int", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min({Segment(q, {-0.18f, -0.75f}, {-0.02f, 0.75f}, 0.1f),
                                              Segment(q, {0.26f, -0.75f}, {0.42f, 0.75f}, 0.1f),
                                              Segment(q, {-0.62f, 0.28f}, {0.7f, 0.28f}, 0.1f),
                                              Segment(q, {-0.7f, -0.28f}, {0.62f, -0.28f}, 0.1f)});
                         });
                     }});
        r.push_back({"var_float", [](Painter& p) {
                         // A scale with a marker between its ticks: a value that need not be whole.
                         p.Fill([](Vec2 q) {
                             float d = Segment(q, {-0.8f, -0.35f}, {0.8f, -0.35f}, 0.07f);
                             // Ticks at x = -0.8, -0.4, 0, 0.4 and 0.8; the marker's point at 0.12
                             // falls between two of them.
                             for (int k = 0; k < 5; ++k) {
                                 const float x = -0.8f + 0.4f * static_cast<float>(k);
                                 d = std::min(d, Segment(q, {x, -0.35f}, {x, -0.62f}, 0.05f));
                             }
                             return d;
                         });
                         p.Fill([](Vec2 q) {
                             return Polygon(q, {{0.12f, -0.2f}, {-0.12f, 0.15f}, {0.36f, 0.15f}});
                         });
                         p.Fill([](Vec2 q) { return Circle(q, {0.12f, 0.42f}, 0.26f); });
                     }});
        r.push_back({"var_bool", [](Painter& p) {
                         p.Fill([](Vec2 q) { return Box(q, {0, 0}, {0.85f, 0.45f}, 0.45f); }, 0.5f);
                         p.Fill([](Vec2 q) { return Circle(q, {0.4f, 0}, 0.34f); });
                     }});
        r.push_back({"var_string", [](Painter& p) {
                         p.Fill([](Vec2 q) {
                             return std::min({Segment(q, {-0.7f, 0.5f}, {0.7f, 0.5f}, 0.09f),
                                              Segment(q, {-0.7f, 0.1f}, {0.5f, 0.1f}, 0.09f),
                                              Segment(q, {-0.7f, -0.3f}, {0.2f, -0.3f}, 0.09f)});
                         });
                         // The caret where typing goes on.
                         p.Fill([](Vec2 q) { return Segment(q, {0.45f, -0.08f}, {0.45f, -0.55f}, 0.06f); });
                     }});
        r.push_back({"var_clamp", [](Painter& p) {
                         // A range between two stops.
                         p.Fill([](Vec2 q) {
                             return std::min({Segment(q, {-0.78f, 0.5f}, {-0.78f, -0.5f}, 0.12f),
                                              Segment(q, {-0.78f, 0.5f}, {-0.55f, 0.5f}, 0.12f),
                                              Segment(q, {-0.78f, -0.5f}, {-0.55f, -0.5f}, 0.12f),
                                              Segment(q, {0.78f, 0.5f}, {0.78f, -0.5f}, 0.12f),
                                              Segment(q, {0.78f, 0.5f}, {0.55f, 0.5f}, 0.12f),
                                              Segment(q, {0.78f, -0.5f}, {0.55f, -0.5f}, 0.12f)});
                         });
                         p.Fill([](Vec2 q) { return Box(q, {0, 0}, {0.42f, 0.13f}, 0.13f); }, 0.7f);
                     }});
        // Three rows at y = 0.52, 0 and -0.52. ROUND picks the bullet's form, the one thing that
        // tells the float list from the int list.
        auto listRows = [](Painter& p, bool round) {
            for (int k = 0; k < 3; ++k) {
                const float y = 0.52f - 0.52f * static_cast<float>(k);
                p.Fill([y, round](Vec2 q) {
                    return round ? Circle(q, {-0.62f, y}, 0.15f) : Box(q, {-0.62f, y}, {0.14f, 0.14f}, 0.03f);
                });
                p.Fill([y](Vec2 q) { return Segment(q, {-0.28f, y}, {0.75f, y}, 0.08f); }, 0.78f);
            }
        };
        r.push_back({"var_int_list", [listRows](Painter& p) { listRows(p, false); }});
        r.push_back({"var_float_list", [listRows](Painter& p) { listRows(p, true); }});
        r.push_back({"var_upgrade", [](Painter& p) {
                         p.Fill([](Vec2 q) { return Circle(q, {0, 0}, 0.95f); }, 0.45f);
                         p.Fill([](Vec2 q) {
                             return std::min(Segment(q, {-0.45f, -0.05f}, {0, 0.42f}, 0.13f),
                                             Segment(q, {0, 0.42f}, {0.45f, -0.05f}, 0.13f));
                         });
                         p.Fill([](Vec2 q) {
                             return std::min(Segment(q, {-0.45f, -0.45f}, {0, 0.0f}, 0.13f),
                                             Segment(q, {0, 0.0f}, {0.45f, -0.45f}, 0.13f));
                         });
                     }});
        return r;
    }();
    return recipes;
}

}  // namespace

// Cells have at least 16 pixels a side, which still leaves a 12 pixel picture inside the smallest
// padding of 2.
IconAtlas::IconAtlas(int cellSize) : cell_(std::max(16, cellSize)) {
    const auto& recipes = Recipes();
    // One more than the recipes, for the white cell in slot 0.
    const int cells = static_cast<int>(recipes.size()) + 1;
    // The smallest power of two whose square holds all cells: 38 cells do not fit 4 x 4, so they
    // get 8 x 8.
    perRow_ = 1;
    while (perRow_ * perRow_ < cells) perRow_ *= 2;
    size_ = perRow_ * cell_;
    // Four bytes a pixel, all zero, so padding and unused cells are fully clear.
    pixels_.assign(std::size_t(size_) * std::size_t(size_) * 4, 0);
    // Padding keeps neighbours out of each other's smaller mip levels.
    const int pad = std::max(2, cell_ / 32), inner = cell_ - 2 * pad;
    const float s = static_cast<float>(size_);
    // Sets C's texture rectangle to the slot's picture without its padding and returns that
    // picture's first pixel. With 8 cells a row of 64 pixels, slot 9 is column 1, row 1: its
    // picture starts at (66, 66) and is 60 pixels wide.
    auto cellAt = [&](int slot, Cell& c) {
        const int x0 = (slot % perRow_) * cell_ + pad, y0 = (slot / perRow_) * cell_ + pad;
        c.uvLo = {static_cast<float>(x0) / s, static_cast<float>(y0) / s};
        c.uvHi = {static_cast<float>(x0 + inner) / s, static_cast<float>(y0 + inner) / s};
        return std::pair(x0, y0);
    };
    // Cell 0: white, padding included, so filtering never reaches a clear pixel.
    for (int y = 0; y < cell_; ++y)
        for (int x = 0; x < cell_; ++x)
            std::fill_n(&pixels_[(std::size_t(y) * size_ + x) * 4], 4, 255);
    cellAt(0, white_);
    // Both corners shrink to the cell's middle, so a rectangle drawn with it samples a single
    // white spot however far it stretches.
    const Vec2 mid = (white_.uvLo + white_.uvHi) * 0.5f;
    white_.uvLo = white_.uvHi = mid;
    // The white cell is entered here but not in CELLS_, the map Find searches.
    slots_["__white"] = 0;

    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& recipe = recipes[i];
        const int slot = static_cast<int>(i) + 1;
        Cell c;
        const auto [x0, y0] = cellAt(slot, c);
        // A new painter for each recipe, so nothing carries over from the picture before.
        Painter painter(inner);
        recipe.paint(painter);
        for (int y = 0; y < inner; ++y)
            for (int x = 0; x < inner; ++x) {
                const float a = painter.alpha(x, y);
                // Undoes the premultiplication: value 0.39 at alpha 0.5 is grey 0.78. Clear pixels
                // have nothing to divide by and become white, which keeps filtering from drawing a
                // dark rim into the picture's edges.
                const float v = a > 0 ? std::clamp(painter.value(x, y) / a, 0.f, 1.f) : 1.f;
                // Rows go in as painted, the picture's bottom first, so its lower edge has the
                // smaller v.
                uint8_t* px = &pixels_[(std::size_t(y0 + y) * size_ + std::size_t(x0 + x)) * 4];
                px[0] = px[1] = px[2] = static_cast<uint8_t>(std::lround(v * 255));
                px[3] = static_cast<uint8_t>(std::lround(a * 255));
            }
        // The border is a share of the picture's width, and cell units span 2, hence the halving:
        // radius 0.5 gives 0.25 + 0.02 = 0.27. A pill's 0.98 would give 0.51 and is held to 0.5,
        // where opposite borders meet in the middle.
        if (recipe.sliceRadius > 0) {
            c.sliced = true;
            // The corner's curve takes RADIUS of the half cell; the slice sits just past it.
            c.borderUv = std::min(0.5f, recipe.sliceRadius * 0.5f + 0.02f) * (c.uvHi.x - c.uvLo.x);
            c.cornerPixels = recipe.cornerPixels;
        }
        cells_[recipe.name] = c;
        slots_[recipe.name] = slot;
    }
}

// Null for an unknown name. The pointer leads into the atlas's own map, so it must not be used
// after the atlas is gone.
const IconAtlas::Cell* IconAtlas::Find(const std::string& name) const {
    const auto it = cells_.find(name);
    return it == cells_.end() ? nullptr : &it->second;
}

// Names in recipe order, without the white cell. They come from the table alone, so no atlas has
// to be built first.
const std::vector<std::string>& IconAtlas::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const Recipe& r : Recipes()) n.push_back(r.name);
        return n;
    }();
    return names;
}

// X and y count from the picture's bottom left corner, padding left out. An unknown name or a
// point outside the picture reads as 0, the same as a clear pixel.
uint8_t IconAtlas::AlphaAt(const std::string& name, int x, int y) const {
    const Cell* c = Find(name);
    if (!c) return 0;
    // Turns texture coordinates back into pixels. Rounding matters: a product a hair under 66
    // would be cut to 65 by a plain cast.
    const int x0 = static_cast<int>(std::lround(c->uvLo.x * static_cast<float>(size_)));
    const int y0 = static_cast<int>(std::lround(c->uvLo.y * static_cast<float>(size_)));
    const int inner =
        static_cast<int>(std::lround((c->uvHi.x - c->uvLo.x) * static_cast<float>(size_)));
    if (x < 0 || y < 0 || x >= inner || y >= inner) return 0;
    return pixels_[(std::size_t(y0 + y) * std::size_t(size_) + std::size_t(x0 + x)) * 4 + 3];
}

}  // namespace rm::app
