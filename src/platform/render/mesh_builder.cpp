#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace rm {
namespace {

constexpr float kTau = 2.f * math::kPi;

uint32_t Add(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.vertices.push_back({p, glm::normalize(n), uv});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// Adds triangle A, B, C, turned if needed to face along OUTWARD.
void Triangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
    const Vec3 n = glm::cross(m.vertices[b].position - m.vertices[a].position,
                              m.vertices[c].position - m.vertices[a].position);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A grid of (ROWS + 1) x (COLS + 1) vertices from SURFACE(u, v) -> {position, normal}, u and v
// in 0..1, stitched into quads facing along their normals.
template <class Surface>
void Grid(MeshData& m, int rows, int cols, Surface surface) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const Vec2 uv(static_cast<float>(c) / static_cast<float>(cols),
                          static_cast<float>(r) / static_cast<float>(rows));
            const auto [p, n] = surface(uv.x, uv.y);
            Add(m, p, n, uv);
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

struct PointNormal {
    Vec3 p, n;
};

}  // namespace

Vec3 MeshData::BoundsMin() const {
    Vec3 lo(0);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        lo = i ? glm::min(lo, vertices[i].position) : vertices[i].position;
    return lo;
}

Vec3 MeshData::BoundsMax() const {
    Vec3 hi(0);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        hi = i ? glm::max(hi, vertices[i].position) : vertices[i].position;
    return hi;
}

namespace meshes {

MeshData RoundedBox(float radius, int segments) {
    // A sphere of RADIUS cut in eight and pulled apart to the box's corners: each point of the
    // sphere moves out to its octant's corner centre, which makes flat faces between the rounds.
    const float r = std::clamp(radius, 0.f, 0.5f), inner = 0.5f - r;
    const int q = std::max(1, segments), rings = 2 * q + 1, cols = 4 * (q + 1);
    MeshData m;
    // Latitude rows: q+1 for the lower half, q+1 for the upper (the equator twice, for the flat
    // band); longitude columns likewise doubled at each quarter.
    auto angle = [](int i, int perQuarter) {
        // Column or row I of a list where every quarter's end is repeated once.
        const int quarter = i / (perQuarter + 1), k = i % (perQuarter + 1);
        return (static_cast<float>(quarter) +
                static_cast<float>(k) / static_cast<float>(perQuarter)) *
               math::kPi / 2;
    };
    Grid(m, rings, cols, [&](float u, float v) {
        const int col = static_cast<int>(std::lround(u * static_cast<float>(cols)));
        const int row = static_cast<int>(std::lround(v * static_cast<float>(rings)));
        const float lon = angle(col, q);
        const float lat = angle(row, q) - math::kPi / 2;  // -90..90 degrees
        const Vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
        // Which corner: the quarter (not the rounded sine) decides, so seams sit on the flats.
        const int lonQuarter = (col / (q + 1)) % 4;
        const float cx = lonQuarter == 0 || lonQuarter == 3 ? 1.f : -1.f;
        const float cz = lonQuarter < 2 ? 1.f : -1.f;
        const float cy = row <= q ? -1.f : 1.f;
        return PointNormal{Vec3(cx, cy, cz) * inner + n * r, n};
    });
    // The flat middles of the top and bottom, between the four corners' poles.
    for (float y : {-0.5f, 0.5f}) {
        const Vec3 n(0, y > 0 ? 1.f : -1.f, 0);
        const uint32_t a = Add(m, {-inner, y, -inner}, n, {0, 0});
        const uint32_t b = Add(m, {inner, y, -inner}, n, {1, 0});
        const uint32_t c = Add(m, {inner, y, inner}, n, {1, 1});
        const uint32_t d = Add(m, {-inner, y, inner}, n, {0, 1});
        if (inner <= 0) continue;
        Triangle(m, a, b, c, n);
        Triangle(m, a, c, d, n);
    }
    return m;
}

MeshData Arch(float inner, int sides, int segments) {
    MeshData m;
    const float in = std::clamp(inner, 0.f, 0.95f) * 0.5f;
    const float mid = (0.5f + in) * 0.5f, tube = (0.5f - in) * 0.5f;
    // The arch is an ellipse in the unit box: x radius as built, y stretched by 2 (it rises from
    // y = -0.5 to 0.5 over a half width of 0.5). Normals take the inverse stretch.
    const Vec3 stretch(1, 2, 1);
    // Rows go round the tube, columns along the arch.
    Grid(m, std::max(3, sides), std::max(3, segments), [&](float u, float v) {
        const float theta = math::kPi * (1 - u);  // left end to right end over the top
        const float phi = kTau * v;
        const Vec3 radial(std::cos(theta), std::sin(theta), 0);
        // The tube: round in the arch's plane, reaching the box's faces in z.
        const Vec3 local = radial * (mid + tube * std::cos(phi)) + Vec3(0, 0, 0.5f * std::sin(phi));
        const Vec3 n = radial * (std::cos(phi) / tube) + Vec3(0, 0, std::sin(phi) / 0.5f);
        return PointNormal{local * stretch + Vec3(0, -0.5f, 0), n / stretch};
    });
    // Flat ends where it meets what it stands on.
    for (float side : {-1.f, 1.f}) {
        const Vec3 n(0, -1, 0);
        const uint32_t centre = Add(m, {side * mid, -0.5f, 0}, n, {0.5f, 0.5f});
        const int s = std::max(3, sides);
        for (int i = 0; i <= s; ++i) {
            const float phi = kTau * static_cast<float>(i) / static_cast<float>(s);
            Add(m, {side * (mid + tube * std::cos(phi)), -0.5f, 0.5f * std::sin(phi)}, n,
                {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (int i = 0; i < s; ++i)
            Triangle(m, centre, centre + 1 + static_cast<uint32_t>(i),
                     centre + 2 + static_cast<uint32_t>(i), n);
    }
    return m;
}

MeshData Coin(int sides) {
    MeshData m;
    const int s = std::max(6, sides);
    // The cross-section from the front face's centre out over the rim and back to the back
    // face's centre, as (radius, z): a recessed face inside a raised, bevelled rim.
    const Vec2 profile[] = {{0.f, -0.3f},  {0.34f, -0.3f}, {0.37f, -0.44f}, {0.44f, -0.5f},
                            {0.5f, -0.4f}, {0.5f, 0.4f},   {0.44f, 0.5f},   {0.37f, 0.44f},
                            {0.34f, 0.3f}, {0.f, 0.3f}};
    // Each step of the section is its own band, so the rim's edges stay crisp.
    for (std::size_t i = 0; i + 1 < std::size(profile); ++i) {
        const Vec2 p0 = profile[i], p1 = profile[i + 1], t = p1 - p0;
        const Vec2 n = glm::normalize(Vec2(t.y, -t.x));  // (radial, z), out of the coin
        Grid(m, 1, s, [&](float u, float v) {
            const Vec2 p = v < 0.5f ? p0 : p1;
            const float a = kTau * u;
            const Vec3 radial(std::cos(a), std::sin(a), 0);
            return PointNormal{radial * p.x + Vec3(0, 0, p.y), radial * n.x + Vec3(0, 0, n.y)};
        });
    }
    return m;
}

}  // namespace meshes

const std::vector<std::string>& NamedMeshNames() {
    static const std::vector<std::string> names = {"RoundedBox", "SoftBox", "MagnetArch", "Coin"};
    return names;
}

bool BuildNamedMesh(const std::string& name, bool lowDetail, MeshData& out) {
    out = {};
    const int quarter = lowDetail ? 2 : 4;
    if (name == "RoundedBox")
        out = meshes::RoundedBox(0.12f, quarter);
    else if (name == "SoftBox")
        out = meshes::RoundedBox(0.3f, quarter);
    else if (name == "MagnetArch")
        out = meshes::Arch(0.54f, lowDetail ? 8 : 12, lowDetail ? 8 : 16);
    else if (name == "Coin")
        out = meshes::Coin(lowDetail ? 12 : 24);
    else
        return false;
    return true;
}

}  // namespace rm
