#pragma once
// How the builder turns rows of vertices into triangles, shared by the primitives and the game's
// models: every triangle is turned to face the way its vertices' normals point, so a surface is
// wound outward however its rows run.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/render/mesh_data.h"

namespace rm::stitch {

constexpr float kTau = 2.f * math::kPi;

/// I / N as a float (0 to 1 over a row of N steps).
inline float Step(int i, int n) {
    return static_cast<float>(i) / static_cast<float>(n);
}

uint32_t Add(MeshData& m, Vec3 p, Vec3 n, Vec2 uv, Color color = Color::White());
/// Adds triangle A, B, C, turned if needed to face along OUTWARD.
void Triangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c, Vec3 outward);

struct SurfacePoint {
    Vec3 p, n;
    Color color = Color::White();
};

/// A grid of (ROWS + 1) x (COLS + 1) vertices from SURFACE(row, col) -> SurfacePoint, stitched
/// into quads facing along their normals. A row that shrinks to one point (a pole) gets no
/// zero-area triangles.
template <class Surface>
void Grid(MeshData& m, int rows, int cols, Surface surface) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const SurfacePoint s = surface(r, c);
            Add(m, s.p, s.n, {Step(c, cols), Step(r, rows)}, s.color);
        }
    const auto row = static_cast<uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const uint32_t a = base + static_cast<uint32_t>(r) * row + static_cast<uint32_t>(c);
            const uint32_t b = a + 1, d = a + row, e = a + row + 1;
            const Vec3 out = m.vertices[a].normal + m.vertices[e].normal;
            if (m.vertices[a].position != m.vertices[b].position) Triangle(m, a, b, e, out);
            if (m.vertices[d].position != m.vertices[e].position) Triangle(m, a, e, d, out);
        }
}

/// A flat rectangle with corners CENTRE +- U +- V, facing NORMAL.
void Face(MeshData& m, Vec3 centre, Vec3 u, Vec3 v, Vec3 normal);

/// A point of a shape turned about an axis: its distance from the axis, its height along it and
/// its outward normal as (away from the axis, along the axis).
struct ProfilePoint {
    float radius, height;
    Vec2 normal;
};
/// The axis a profile is turned about: y for the primitives, z for shapes that face or fly
/// along z (the coin, the bullet).
enum class Axis { Y, Z };
/// Turns PROFILE about AXIS in SIDES steps. Neighbouring points make one smooth surface; a point
/// repeated with another normal is a sharp edge, where the rows split.
void Revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int sides, Axis axis,
             Color color = Color::White());
/// A profile of straight steps from (radius, height) to the next, each with a sharp edge at both
/// ends and the normal facing out of a shape walked from its bottom centre up to its top.
std::vector<ProfilePoint> SharpProfile(std::initializer_list<Vec2> points);

/// A box from CENTRE - SIZE / 2 to CENTRE + SIZE / 2 with its edges and corners rounded by
/// RADIUS (clamped to half the smallest side), SEGMENTS per quarter round.
void RoundedBox(MeshData& m, Vec3 centre, Vec3 size, float radius, int segments,
                Color color = Color::White());

}  // namespace rm::stitch
