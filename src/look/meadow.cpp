/*
 * Builds the ground as a grid of shared vertices, then joins them into two triangles per cell.
 */
#include <cstdint>

#include "look/model_shapes.h"

namespace rm::look {

MeshData Meadow(int cells) {
    MeshData m;
    // Counts below 1 become one cell, which also keeps the divisions below away from zero.
    const int n = cells < 1 ? 1 : cells;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
            m.vertices.push_back({{u - 0.5f, 0.f, v - 0.5f}, {0, 1, 0}, {u, v}, Color{1, 1, 1, 1}});
        }
    // Vertices lie row by row, n + 1 to a row: with n = 2, at(1, 2) is 2 * 3 + 1 = 7.
    const auto at = [n](int i, int j) { return static_cast<uint32_t>(j * (n + 1) + i); };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Up-facing: (b - a) x (c - a) points to +y.
            m.indices.insert(m.indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            m.indices.insert(m.indices.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    return m;
}

}  // namespace rm::look
