#include "look/model_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_stitch.h"

namespace rm::look {

using stitch::kTau;
using stitch::ProfilePoint;
using stitch::Step;
using stitch::SurfacePoint;

namespace {

// Squeezes a mesh built SIZE large into the unit box, so that scaling it back by SIZE shows it
// as built. Normals take the inverse of the squeeze.
void FitUnitBox(MeshData& m, Vec3 size) {
    for (MeshData::Vertex& v : m.vertices) {
        v.position /= size;
        v.normal = glm::normalize(v.normal * size);
    }
}

}  // namespace

MeshData Coin(int sides) {
    MeshData m;
    // The cross-section from the front face's centre out over the rim and back to the back
    // face's centre, as (radius, z): a recessed face inside a raised, bevelled rim. Each step is
    // its own band, so the rim's edges stay crisp.
    stitch::Revolve(m,
                    stitch::SharpProfile({{0.f, -0.3f},
                                          {0.34f, -0.3f},
                                          {0.37f, -0.44f},
                                          {0.44f, -0.5f},
                                          {0.5f, -0.4f},
                                          {0.5f, 0.4f},
                                          {0.44f, 0.5f},
                                          {0.37f, 0.44f},
                                          {0.34f, 0.3f},
                                          {0.f, 0.3f}}),
                    std::max(6, sides), stitch::Axis::Z);
    return m;
}

MeshData Bullet(int sides, int noseRows, bool rim) {
    // The head: a tangent ogive (an arc of radius RHO meeting the case's line without a kink)
    // ending in a small round nose, so the tip reads as rounded rather than a needle.
    constexpr float kHead = 0.44f, kRho = 1.5f, kNose = 0.1f, kTip = 1.5f;
    const float zc = std::sqrt((kRho - kNose) * (kRho - kNose) - (kRho - kHead) * (kRho - kHead));
    const float z0 = kTip - zc - kNose;  // where the head leaves the case
    // The base from its centre: a bevelled rim, the groove behind it, the case up to its mouth,
    // and the small step in to the head.
    std::vector<ProfilePoint> profile =
        rim ? stitch::SharpProfile({{0.f, -1.5f},
                                    {0.47f, -1.5f},
                                    {0.5f, -1.47f},
                                    {0.5f, -1.32f},
                                    {0.47f, -1.29f},
                                    {0.4f, -1.25f},
                                    {0.4f, -1.15f},
                                    {0.46f, -1.07f},
                                    {0.46f, z0},
                                    {kHead, z0}})
            : stitch::SharpProfile({{0.f, -1.5f}, {0.5f, -1.5f}, {0.5f, z0}, {kHead, z0}});
    const int rows = std::max(2, noseRows);
    const float tangent = std::atan2(zc, kRho - kHead);  // where the arc hands over to the nose
    const int ogiveRows = std::max(1, rows * 2 / 3), noseRowsLeft = std::max(1, rows - ogiveRows);
    for (int i = 0; i <= ogiveRows; ++i) {
        const float a = tangent * Step(i, ogiveRows);
        profile.push_back({-(kRho - kHead) + kRho * std::cos(a),
                           z0 + kRho * std::sin(a),
                           {std::cos(a), std::sin(a)}});
    }
    for (int i = 1; i <= noseRowsLeft; ++i) {
        const float a = tangent + (math::kPi / 2 - tangent) * Step(i, noseRowsLeft);
        const bool tip = i == noseRowsLeft;
        profile.push_back({tip ? 0.f : kNose * std::cos(a),
                           z0 + zc + kNose * std::sin(a),
                           {tip ? 0.f : std::cos(a), std::sin(a)}});
    }
    MeshData m;
    stitch::Revolve(m, profile, std::max(4, sides), stitch::Axis::Z);
    FitUnitBox(m, {1, 1, 3});
    return m;
}

MeshData GateFrame(int segments) {
    using S = GateFrameSize;
    MeshData m;
    constexpr float kRound = 0.06f;
    // Built at its true size with the base at y = 0, then centred and fitted.
    const float postX = (S::kWidth - S::kPost) * 0.5f;
    for (float side : {-1.f, 1.f})
        stitch::RoundedBox(m, {side * postX, S::kHeight * 0.5f, 0},
                           {S::kPost, S::kHeight, S::kDepth}, kRound, segments);
    // The bar runs between the posts' middles and sits a little inside them in depth and at the
    // top, so no face of it lies in a face of a post (which would flicker).
    const float barTop = S::kHeight - 0.02f;
    const float barBottom = S::kOpeningHeight;
    stitch::RoundedBox(m, {0, (barTop + barBottom) * 0.5f, 0},
                       {2 * postX, barTop - barBottom, S::kDepth - 0.04f}, kRound, segments);
    for (MeshData::Vertex& v : m.vertices) v.position.y -= S::kHeight * 0.5f;
    FitUnitBox(m, {S::kWidth, S::kHeight, S::kDepth});
    return m;
}

MeshData Magnet(Color bodyColor, Color poleColor, int sides, int segments) {
    // The tube's centre line: up the left leg, over a half circle, down the right leg.
    constexpr float kTube = 0.12f, kBend = 0.5f - kTube;  // tube radius, bend radius
    constexpr float kLeg = 0.5f;   // legs: from y = -0.5 to the bend's centre
    constexpr float kPole = 0.4f;  // share of a leg that is pole
    const float poleTop = -0.5f + kLeg * kPole;
    const int around = std::max(4, sides), bend = std::max(2, segments);

    // A point on the centre line: its position and the direction away from the U's middle.
    struct Spine {
        Vec3 centre, out;
    };
    auto tube = [&](const Spine& s, int row, Color color) {
        const float phi = kTau * Step(row, around);
        const Vec3 n = s.out * std::cos(phi) + Vec3(0, 0, std::sin(phi));
        return SurfacePoint{s.centre + n * kTube, n, color};
    };
    auto leg = [&](float side, float y) { return Spine{{side * kBend, y, 0}, {side, 0, 0}}; };

    MeshData m;
    // The poles: from each leg's end up to where the body starts, a hard colour edge at the top.
    for (float side : {-1.f, 1.f})
        stitch::Grid(m, around, 1, [&](int row, int col) {
            return tube(leg(side, col == 0 ? -0.5f : poleTop), row, poleColor);
        });
    // The body: left leg above the pole, the bend, right leg down to its pole.
    const int cols = bend + 2;
    stitch::Grid(m, around, cols, [&](int row, int col) {
        Spine s;
        if (col == 0) {
            s = leg(-1, poleTop);
        } else if (col == cols) {
            s = leg(1, poleTop);
        } else {
            const float theta =
                math::kPi * (1 - Step(col - 1, bend));  // left to right over the top
            const Vec3 out(std::cos(theta), std::sin(theta), 0);
            s = {out * kBend + Vec3(0, -0.5f + kLeg, 0), out};
        }
        return tube(s, row, bodyColor);
    });
    // Flat pole faces closing the tube's ends.
    for (float side : {-1.f, 1.f}) {
        const Vec3 n(0, -1, 0);
        const uint32_t centre =
            stitch::Add(m, {side * kBend, -0.5f, 0}, n, {0.5f, 0.5f}, poleColor);
        for (int i = 0; i <= around; ++i) {
            const float phi = kTau * Step(i, around);
            stitch::Add(m, {side * (kBend + kTube * std::cos(phi)), -0.5f, kTube * std::sin(phi)},
                        n, {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)}, poleColor);
        }
        for (int i = 0; i < around; ++i)
            stitch::Triangle(m, centre, centre + 1 + static_cast<uint32_t>(i),
                             centre + 2 + static_cast<uint32_t>(i), n);
    }
    return m;
}

}  // namespace rm::look
