#include "platform/render/mesh_stitch.h"

#include <algorithm>
#include <cmath>

namespace rm::stitch {

uint32_t Add(MeshData& m, Vec3 p, Vec3 n, Vec2 uv, Color color) {
    m.vertices.push_back({p, glm::normalize(n), uv, color});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

void Triangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const Vec3 n = glm::cross(m.vertices[b].position - m.vertices[a].position,
                              m.vertices[c].position - m.vertices[a].position);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void Face(MeshData& m, Vec3 centre, Vec3 u, Vec3 v, Vec3 normal) {
    const uint32_t a = Add(m, centre - u - v, normal, {0, 0});
    const uint32_t b = Add(m, centre + u - v, normal, {1, 0});
    const uint32_t c = Add(m, centre + u + v, normal, {1, 1});
    const uint32_t d = Add(m, centre - u + v, normal, {0, 1});
    Triangle(m, a, b, c, normal);
    Triangle(m, a, c, d, normal);
}

namespace {

// One smooth run of a profile: a row of SIDES + 1 vertices per point (the seam twice, for the
// texture), or a single vertex where the point sits on the axis.
void RevolveRun(MeshData& m, const ProfilePoint* points, int count, int sides, Axis axis,
                Color color) {
    const Vec3 along = axis == Axis::Y ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    auto radial = [axis](float a) {
        return axis == Axis::Y ? Vec3(std::cos(a), 0, std::sin(a))
                               : Vec3(std::cos(a), std::sin(a), 0);
    };
    std::vector<uint32_t> rowStart(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        const ProfilePoint& p = points[r];
        const float v = Step(r, count - 1);
        rowStart[static_cast<std::size_t>(r)] = static_cast<uint32_t>(m.vertices.size());
        if (p.radius == 0) {
            Add(m, along * p.height, along * (p.normal.y < 0 ? -1.f : 1.f), {0.5f, v}, color);
            continue;
        }
        for (int c = 0; c <= sides; ++c) {
            const Vec3 out = radial(kTau * Step(c, sides));
            Add(m, out * p.radius + along * p.height, out * p.normal.x + along * p.normal.y,
                {Step(c, sides), v}, color);
        }
    }
    for (int r = 0; r + 1 < count; ++r) {
        const bool poleA = points[r].radius == 0, poleB = points[r + 1].radius == 0;
        if (poleA && poleB) continue;
        const uint32_t a0 = rowStart[static_cast<std::size_t>(r)];
        const uint32_t b0 = rowStart[static_cast<std::size_t>(r + 1)];
        for (int c = 0; c < sides; ++c) {
            const auto k = static_cast<uint32_t>(c);
            if (poleA) {
                Triangle(m, a0, b0 + k, b0 + k + 1,
                         m.vertices[b0 + k].normal + m.vertices[a0].normal);
            } else if (poleB) {
                Triangle(m, a0 + k, a0 + k + 1, b0,
                         m.vertices[a0 + k].normal + m.vertices[b0].normal);
            } else {
                const Vec3 out = m.vertices[a0 + k].normal + m.vertices[b0 + k + 1].normal;
                Triangle(m, a0 + k, a0 + k + 1, b0 + k + 1, out);
                Triangle(m, a0 + k, b0 + k + 1, b0 + k, out);
            }
        }
    }
}

}  // namespace

void Revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int sides, Axis axis,
             Color color) {
    // Two points closer than this are one point seen twice: a sharp edge, not a band.
    constexpr float kSame = 1e-5f;
    const std::size_t n = profile.size();
    std::size_t start = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const bool edge = i == n || (std::abs(profile[i].radius - profile[i - 1].radius) < kSame &&
                                     std::abs(profile[i].height - profile[i - 1].height) < kSame);
        if (!edge) continue;
        if (i - start >= 2)
            RevolveRun(m, profile.data() + start, static_cast<int>(i - start), sides, axis, color);
        start = i;
    }
}

std::vector<ProfilePoint> SharpProfile(std::initializer_list<Vec2> points) {
    std::vector<ProfilePoint> out;
    const Vec2* p = points.begin();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 t = p[i + 1] - p[i];
        const Vec2 n = glm::normalize(Vec2(t.y, -t.x));
        out.push_back({p[i].x, p[i].y, n});
        out.push_back({p[i + 1].x, p[i + 1].y, n});
    }
    return out;
}

void RoundedBox(MeshData& m, Vec3 centre, Vec3 size, float radius, int segments, Color color) {
    // A sphere of RADIUS cut in eight and pulled apart to the box's corners: each point of the
    // sphere moves out to its octant's corner centre, which makes flat faces between the rounds.
    const Vec3 half = size * 0.5f;
    const float r = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - Vec3(r);
    const int q = std::max(1, segments), rings = 2 * q + 1, cols = 4 * (q + 1);
    // Latitude rows: q+1 for the lower half, q+1 for the upper (the equator twice, for the flat
    // band); longitude columns likewise doubled at each quarter.
    auto angle = [](int i, int perQuarter) {
        // Column or row I of a list where every quarter's end is repeated once.
        const int quarter = i / (perQuarter + 1), k = i % (perQuarter + 1);
        return (static_cast<float>(quarter) + Step(k, perQuarter)) * math::kPi / 2;
    };
    Grid(m, rings, cols, [&](int row, int col) {
        const float lon = angle(col, q);
        const float lat = angle(row, q) - math::kPi / 2;  // -90..90 degrees
        const Vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        // Which corner: the quarter (not the rounded sine) decides, so seams sit on the flats.
        const int lonQuarter = (col / (q + 1)) % 4;
        const float cx = lonQuarter == 0 || lonQuarter == 3 ? 1.f : -1.f;
        const float cz = lonQuarter < 2 ? 1.f : -1.f;
        const float cy = row <= q ? -1.f : 1.f;
        // The poles' rows sit exactly on the axis of their corner, so they close without slivers.
        const Vec3 round = row == 0 || row == rings ? Vec3(0, n.y, 0) * r : n * r;
        return SurfacePoint{centre + Vec3(cx, cy, cz) * inner + round, n, color};
    });
    // The flat middles of the top and bottom, between the four corners' poles.
    for (float side : {-1.f, 1.f}) {
        if (inner.x <= 0 || inner.z <= 0) continue;
        const Vec3 n(0, side, 0), y = centre + Vec3(0, side * half.y, 0);
        const uint32_t a = Add(m, y + Vec3(-inner.x, 0, -inner.z), n, {0, 0}, color);
        const uint32_t b = Add(m, y + Vec3(inner.x, 0, -inner.z), n, {1, 0}, color);
        const uint32_t c = Add(m, y + Vec3(inner.x, 0, inner.z), n, {1, 1}, color);
        const uint32_t d = Add(m, y + Vec3(-inner.x, 0, inner.z), n, {0, 1}, color);
        Triangle(m, a, b, c, n);
        Triangle(m, a, c, d, n);
    }
}

}  // namespace rm::stitch
