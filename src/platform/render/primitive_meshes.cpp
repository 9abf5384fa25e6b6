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

}  // namespace rm::meshes
