/*
 * Scans the vertices for the corners of their bounding box, starting from the first so the origin
 * isn't drawn in; no vertices gives zero.
 */
#include "platform/render/mesh_data.h"

namespace rm {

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

}  // namespace rm
