#pragma once
// MeshData: a mesh as the builder makes it and the window uploads it: a triangle list whose
// vertices carry a colour that tints the material's (white leaves the material's colour as is).

#include <cstdint>
#include <vector>

#include "platform/math/math.h"

namespace rm {

struct MeshData {
    struct Vertex {
        Vec3 position;
        Vec3 normal;  // unit length, pointing out
        Vec2 uv;
        Color color;  // multiplies the material's colour
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  // triangles, wound so (b - a) x (c - a) points out

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Vec3 BoundsMin() const;
    Vec3 BoundsMax() const;
};

}  // namespace rm
