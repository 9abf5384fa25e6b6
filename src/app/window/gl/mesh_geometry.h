#pragma once
// The primitive meshes as vertex and index arrays, built in code (no mesh files). Triangles
// wind so that (b - a) x (c - a) points out of the surface.

#include <cstdint>
#include <vector>

#include "app/window/gl/draw_list.h"

namespace rm::app {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

/// How finely round shapes are cut: Low for ones that cover few pixels (software GL pays for
/// every triangle). Flat shapes are the same at both.
enum class MeshDetail { High, Low };

MeshGeometry BuildMesh(MeshKind kind, MeshDetail detail = MeshDetail::High);

}  // namespace rm::app
