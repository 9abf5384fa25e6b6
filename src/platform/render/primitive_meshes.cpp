#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh_stitch.h"

namespace rm::meshes {

using stitch::ProfilePoint;

MeshData Cube() {
    MeshData m;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (float s : {-1.f, 1.f}) {
            const Vec3 n = axes[i] * s;
            stitch::Face(m, n * 0.5f, axes[(i + 1) % 3] * 0.5f, axes[(i + 2) % 3] * 0.5f, n);
        }
    return m;
}

namespace {

// Point K of a half circle of radius 0.5 from the bottom pole (k = 0) to the top (k = STEPS),
// centred at height Y. The poles sit exactly on the axis.
ProfilePoint Round(int k, int steps, float y) {
    const float phi = math::kPi * stitch::Step(k, steps) - math::kPi / 2;
    const float c = k == 0 || k == steps ? 0.f : std::cos(phi), s = std::sin(phi);
    return {0.5f * c, y + 0.5f * s, {c, s}};
}

}  // namespace

MeshData Sphere(int sides, int rings) {
    MeshData m;
    const int n = std::max(2, rings);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= n; ++k) profile.push_back(Round(k, n, 0));
    stitch::Revolve(m, profile, std::max(3, sides), stitch::Axis::Y);
    return m;
}

MeshData Cylinder(int sides) {
    MeshData m;
    stitch::Revolve(m,
                    {{0, -1, {0, -1}},
                     {0.5f, -1, {0, -1}},  // bottom cap
                     {0.5f, -1, {1, 0}},
                     {0.5f, 1, {1, 0}},  // side
                     {0.5f, 1, {0, 1}},
                     {0, 1, {0, 1}}},  // top cap
                    std::max(3, sides), stitch::Axis::Y);
    return m;
}

MeshData Capsule(int sides, int rings) {
    MeshData m;
    const int cap = std::max(1, rings / 2);  // rows per half sphere
    std::vector<ProfilePoint> profile;
    // The lower half sphere up to its equator, then the upper from its equator: the straight
    // middle joins them smoothly.
    for (int k = 0; k <= cap; ++k) profile.push_back(Round(k, 2 * cap, -0.5f));
    for (int k = cap; k <= 2 * cap; ++k) profile.push_back(Round(k, 2 * cap, 0.5f));
    stitch::Revolve(m, profile, std::max(3, sides), stitch::Axis::Y);
    return m;
}

MeshData Plane() {
    MeshData m;
    stitch::Face(m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    return m;
}

MeshData Quad() {
    MeshData m;
    stitch::Face(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return m;
}

MeshData Cone(int sides) {
    MeshData m;
    // The base, then the side up to the tip; the side's normal leans up by the slope (rise 1
    // over a radius of 0.5).
    const Vec2 side = glm::normalize(Vec2(1, 0.5f));
    stitch::Revolve(m,
                    {{0, -0.5f, {0, -1}},
                     {0.5f, -0.5f, {0, -1}},  // base
                     {0.5f, -0.5f, side},
                     {0, 0.5f, side}},  // side
                    std::max(3, sides), stitch::Axis::Y);
    return m;
}

MeshData Torus(float thickness, int sides, int tubeSides) {
    MeshData m;
    const float tube = std::clamp(thickness, 0.02f, 1.f) * 0.25f;  // the tube's radius
    const float ring = 0.5f - tube;                                 // its centre line's
    const int around = std::max(3, sides), round = std::max(3, tubeSides);
    stitch::Grid(m, round, around, [&](int row, int col) {
        const float theta = stitch::kTau * stitch::Step(col, around);
        const float phi = stitch::kTau * stitch::Step(row, round);
        const Vec3 out(std::cos(theta), 0, std::sin(theta));
        const Vec3 n = out * std::cos(phi) + Vec3(0, std::sin(phi), 0);
        return stitch::SurfacePoint{out * ring + n * tube, n};
    });
    return m;
}

MeshData Arch(float inner, int sides, int segments) {
    using stitch::kTau;
    using stitch::Step;
    MeshData m;
    const float in = std::clamp(inner, 0.f, 0.95f) * 0.5f;
    const float mid = (0.5f + in) * 0.5f, tube = (0.5f - in) * 0.5f;
    // The arch is an ellipse in the unit box: x radius as built, y stretched by 2 (it rises from
    // y = -0.5 to 0.5 over a half width of 0.5). Normals take the inverse stretch.
    const Vec3 stretch(1, 2, 1);
    const int rows = std::max(3, sides), cols = std::max(3, segments);
    // Rows go round the tube, columns along the arch.
    stitch::Grid(m, rows, cols, [&](int row, int col) {
        const float theta = math::kPi * (1 - Step(col, cols));  // left end to right over the top
        const float phi = kTau * Step(row, rows);
        const Vec3 radial(std::cos(theta), std::sin(theta), 0);
        // The tube: round in the arch's plane, reaching the box's faces in z.
        const Vec3 local = radial * (mid + tube * std::cos(phi)) + Vec3(0, 0, 0.5f * std::sin(phi));
        const Vec3 n = radial * (std::cos(phi) / tube) + Vec3(0, 0, std::sin(phi) / 0.5f);
        return stitch::SurfacePoint{local * stretch + Vec3(0, -0.5f, 0), n / stretch};
    });
    // Flat ends where it meets what it stands on.
    for (float side : {-1.f, 1.f}) {
        const Vec3 n(0, -1, 0);
        const uint32_t centre = stitch::Add(m, {side * mid, -0.5f, 0}, n, {0.5f, 0.5f});
        for (int i = 0; i <= rows; ++i) {
            const float phi = kTau * Step(i, rows);
            stitch::Add(m, {side * (mid + tube * std::cos(phi)), -0.5f, 0.5f * std::sin(phi)}, n,
                        {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (int i = 0; i < rows; ++i)
            stitch::Triangle(m, centre, centre + 1 + static_cast<uint32_t>(i),
                             centre + 2 + static_cast<uint32_t>(i), n);
    }
    return m;
}

MeshData RoundedBox(float radius, int segments) {
    MeshData m;
    stitch::RoundedBox(m, Vec3(0), Vec3(1), std::clamp(radius, 0.f, 0.5f), segments);
    return m;
}

}  // namespace rm::meshes
