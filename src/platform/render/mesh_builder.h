#pragma once
// MeshBuilder: the game's own models, built by code as triangle lists (no model files): rounded
// boxes, the magnet's arch, a coin. Content draws them as MeshKind::Named with the mesh's name;
// the window uploads each once. Sizes fit the unit box (-0.5..0.5 on every axis) unless said,
// so a transform's scale sizes them like the built-in cube.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/math.h"

namespace rm {

struct MeshData {
    struct Vertex {
        Vec3 position;
        Vec3 normal;  // unit length, pointing out
        Vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles, wound so (b - a) x (c - a) points out

    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
};

namespace meshes {

/// A unit cube with its edges and corners rounded by RADIUS (0 to 0.5), SEGMENTS per quarter.
MeshData RoundedBox(float radius, int segments);
/// Half a ring standing on the x axis: an arch from (-0.5, -0.5) over (0, 0.5) to (0.5, -0.5),
/// INNER the inner half-width as a share of the outer (0 to 1), round in z.
MeshData Arch(float inner, int sides, int segments);
/// A coin facing -z: a disc of diameter 1 and thickness 1 in z with a raised rim and a bevel.
MeshData Coin(int sides);

}  // namespace meshes

/// The names content may give a MeshKind::Named mesh, in a fixed order.
const std::vector<std::string>& NamedMeshNames();
/// Builds the mesh called NAME; LOW_DETAIL cuts round parts more coarsely. False (OUT left
/// empty) for a name there is no mesh for.
bool BuildNamedMesh(const std::string& name, bool lowDetail, MeshData& out);

}  // namespace rm
