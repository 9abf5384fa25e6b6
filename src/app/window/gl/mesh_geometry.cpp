/*
 * Builds the primitive shapes from three pieces: flat faces, surfaces of revolution and discs.
 * These append to one MeshGeometry, so indices are offset by the vertices already there, and
 * AddTriangle settles the winding from an outward direction, which frees the callers from ordering
 * corners. BuildMesh picks the cuts for the level and the shape for the kind, and converts the
 * engine's named meshes to the same vertex layout.
 */
#include "app/window/gl/mesh_geometry.h"

#include <cmath>

#include "platform/render/mesh_builder.h"

namespace rm::app {
namespace {

constexpr float kTau = 2.f * math::kPi;
// Sides around the y axis and rings from pole to pole. On a phone-sized screen a round shape
// rarely covers more than a few hundred pixels: 16 sides look round; 8 do for a small one.
struct Cuts {
    int sides, rings;
};
Cuts CutsFor(MeshDetail d) {
    // Any level but High gets the smaller cut. A sphere's grid drops from 16 x 10 to 8 x 6 cells.
    return d == MeshDetail::High ? Cuts{16, 10} : Cuts{8, 6};
}

// Adds the triangle A, B, C, flipped if needed so that it faces along OUTWARD.
void AddTriangle(MeshGeometry& g, uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    const Vec3 n = glm::cross(g.vertices[b].position - g.vertices[a].position,
                              g.vertices[c].position - g.vertices[a].position);
    // A negative dot product means the corners wind inward; swapping two of them reverses the
    // triangle without moving a vertex.
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    g.indices.insert(g.indices.end(), {a, b, c});
}

uint32_t AddVertex(MeshGeometry& g, Vec3 p, Vec3 n, Vec2 uv) {
    g.vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(g.vertices.size() - 1);
}

// A flat rectangle with corners CENTRE +- U +- V, facing NORMAL.
void AddFace(MeshGeometry& g, Vec3 centre, Vec3 u, Vec3 v, Vec3 normal) {
    // The four corners run around the rectangle, so a-c is a diagonal and the two triangles below
    // share it. The normal is stored as given, so it should have length 1.
    const uint32_t a = AddVertex(g, centre - u - v, normal, {0, 0});
    const uint32_t b = AddVertex(g, centre + u - v, normal, {1, 0});
    const uint32_t c = AddVertex(g, centre + u + v, normal, {1, 1});
    const uint32_t d = AddVertex(g, centre - u + v, normal, {0, 1});
    AddTriangle(g, a, b, c, normal);
    AddTriangle(g, a, c, d, normal);
}

MeshGeometry Cube() {
    MeshGeometry g;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (float s : {-1.f, 1.f}) {
            const Vec3 n = axes[i] * s;
            // The two other axes span the face. For i = 0 and s = 1 the centre is (0.5, 0, 0) and
            // the half edges lie along y and z. Faces share no vertices, 24 in all, because a
            // shared corner could hold only one normal and the edges would shade as if rounded.
            AddFace(g, n * 0.5f, axes[(i + 1) % 3] * 0.5f, axes[(i + 2) % 3] * 0.5f, n);
        }
    return g;
}

// A surface of revolution about y: RINGS + 1 rows of SEGMENTS + 1 vertices, row r at
// PROFILE(r) = (radius, y, normal radial part, normal y part).
template <class Profile>
void AddLathe(MeshGeometry& g, int rings, int segments, Profile profile) {
    // Remembered so that a lathe can be added to a mesh that already has vertices.
    const uint32_t base = static_cast<uint32_t>(g.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const Vec4 p = profile(r);
        // The last vertex of a row repeats the first one's place but has u = 1 instead of 0;
        // without it the last column would run the texture backwards to u = 0.
        for (int s = 0; s <= segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 radial(std::cos(a), 0, std::sin(a));
            const Vec3 pos = radial * p.x + Vec3(0, p.y, 0);
            Vec3 n = radial * p.z + Vec3(0, p.w, 0);
            // A profile with no normal at all gets a vertical one, since normalizing a zero vector
            // would give NaN.
            n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, p.w >= 0 ? 1 : -1, 0);
            AddVertex(g, pos, n,
                      {static_cast<float>(s) / static_cast<float>(segments),
                       static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Cell (r, s) has corners a and b on row r, c and d on the next. With 8 segments a row
            // is 9 vertices, so from base 0 the cell r = 1, s = 2 gives a = 11, b = 12, c = 20, d
            // = 21.
            const uint32_t a = base + static_cast<uint32_t>(r) * row + static_cast<uint32_t>(s);
            const uint32_t b = a + 1, c = a + row, d = a + row + 1;
            // Adding the normals of opposite corners gives a direction near the middle of the
            // cell, enough to tell outside from inside.
            const Vec3 outward = g.vertices[a].normal + g.vertices[d].normal;
            // Skip the degenerate triangles at a pole, where a whole row sits on one point.
            if (g.vertices[a].position != g.vertices[b].position) AddTriangle(g, a, b, d, outward);
            if (g.vertices[c].position != g.vertices[d].position) AddTriangle(g, a, d, c, outward);
        }
}

// FACING is 1 or -1 and sets both the normal and, through AddTriangle, the winding. The disc has
// its own rim vertices, so a cylinder's edge stays sharp. The rim's first point is repeated at the
// end, which lets the fan close without wrapping an index.
void AddDisc(MeshGeometry& g, float y, float radius, int segments, float facing) {
    const Vec3 n(0, facing, 0);
    const uint32_t centre = AddVertex(g, {0, y, 0}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(g, {std::cos(a) * radius, y, std::sin(a) * radius}, n,
                  {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s)
        AddTriangle(g, centre, centre + 1 + static_cast<uint32_t>(s),
                    centre + 2 + static_cast<uint32_t>(s), n);
}

MeshGeometry Sphere(Cuts cuts) {
    MeshGeometry g;
    const int rings = cuts.rings;
    AddLathe(g, rings, cuts.sides, [rings](int r) {
        const float phi =
            math::kPi * static_cast<float>(r) / rings - math::kPi / 2;  // -90..90 degrees
        const float c = std::cos(phi), s = std::sin(phi);
        // The radius is 0.5 but the normal parts are the bare cosine and sine, already of unit
        // length. With 10 rings, row 5 has phi = 0 and is the equator: radius 0.5, y = 0.
        return Vec4(0.5f * c, 0.5f * s, c, s);
    });
    return g;
}

MeshGeometry Cylinder(Cuts cuts) {
    MeshGeometry g;
    // One ring is enough for a straight side. It runs from y = -1 to 1, so the cylinder is 2 high
    // and 1 across; the normals have no y part.
    AddLathe(g, 1, cuts.sides, [](int r) { return Vec4(0.5f, r == 0 ? -1.f : 1.f, 1, 0); });
    AddDisc(g, 1, 0.5f, cuts.sides, 1);
    AddDisc(g, -1, 0.5f, cuts.sides, -1);
    return g;
}

MeshGeometry Capsule(Cuts cuts) {
    MeshGeometry g;
    const int cap = cuts.rings / 2;  // rings per half sphere
    // Rows 0..cap: bottom half sphere centred at y = -0.5; rows cap+1..2cap+1: the top one.
    AddLathe(g, 2 * cap + 1, cuts.sides, [cap](int r) {
        const bool top = r > cap;
        // Rows cap and cap + 1 share the same angle, the equator, and differ only in y; the ring
        // between them is the straight side. With cap = 5, row 5 sits at y = -0.5, row 6 at 0.5
        // and row 11 at the top, y = 1.
        const int k = top ? r - 1 : r;
        const float phi = math::kPi * static_cast<float>(k) / (2 * cap) - math::kPi / 2;
        const float c = std::cos(phi), s = std::sin(phi);
        return Vec4(0.5f * c, 0.5f * s + (top ? 0.5f : -0.5f), c, s);
    });
    return g;
}

MeshGeometry Plane() {
    MeshGeometry g;
    // Half edges of 5 make a 10 x 10 square in the xz plane, facing up.
    AddFace(g, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
    return g;
}

MeshGeometry Quad() {
    MeshGeometry g;
    // A 1 x 1 square in the xy plane facing -z. Its corners wind toward +z as listed, so
    // AddTriangle flips both triangles.
    AddFace(g, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
    return g;
}

}  // namespace

MeshGeometry BuildMesh(MeshKind kind, MeshDetail detail) {
    const Cuts cuts = CutsFor(detail);
    switch (kind) {
        case MeshKind::Cube: return Cube();
        case MeshKind::Sphere: return Sphere(cuts);
        case MeshKind::Cylinder: return Cylinder(cuts);
        case MeshKind::Capsule: return Capsule(cuts);
        case MeshKind::Plane: return Plane();
        case MeshKind::Quad: return Quad();
        case MeshKind::RoundedBox:
        case MeshKind::SoftBox:
        case MeshKind::MagnetArch:
        case MeshKind::Coin: {
            // The offset from RoundedBox is the index into the engine's name list, so these
            // enumerators must stay contiguous and in that list's order.
            const auto index =
                static_cast<std::size_t>(kind) - static_cast<std::size_t>(MeshKind::RoundedBox);
            MeshData data;
            // An index past the list or a failed build gives an empty mesh, not an error.
            if (index >= NamedMeshNames().size() ||
                !BuildNamedMesh(NamedMeshNames()[index], detail == MeshDetail::Low, data))
                return {};
            MeshGeometry g;
            g.indices = std::move(data.indices);
            g.vertices.reserve(data.vertices.size());
            // Vertices are copied field by field because MeshVertex keeps only position, normal
            // and uv.
            for (const MeshData::Vertex& v : data.vertices)
                g.vertices.push_back({v.position, v.normal, v.uv});
            return g;
        }
        case MeshKind::Count: break;
    }
    return {};
}

}  // namespace rm::app
