#include "app/window/view_culling.h"

#include <algorithm>
#include <cmath>

namespace rm::app {

ViewFrustum::ViewFrustum(const Mat4& viewProjection, int width, int height, float marginPixels) {
    if (width <= 0 || height <= 0) return;
    // A point is on screen when -w <= x, y <= w (and z likewise): with the margin, x may reach
    // (1 + 2 * margin / width) w. Rows of the matrix, as GLM stores columns.
    const float widen[2] = {1.f + 2.f * marginPixels / static_cast<float>(width),
                            1.f + 2.f * marginPixels / static_cast<float>(height)};
    auto row = [&](int r) {
        return Vec4(viewProjection[0][r], viewProjection[1][r], viewProjection[2][r],
                    viewProjection[3][r]);
    };
    const Vec4 w = row(3);
    int n = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 a = axis < 2 ? row(axis) / widen[axis] : row(axis);
        planes_[n++] = w + a;  // x >= -w
        planes_[n++] = w - a;  // x <= w
    }
    for (Vec4& p : planes_) {
        const float len = glm::length(Vec3(p));
        if (!(len > 1e-12f)) return;  // a camera that sees nothing sensible culls nothing
        p /= len;
    }
    everything_ = false;
}

bool ViewFrustum::Sees(const Vec3& centre, float radius) const {
    if (everything_) return true;
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
    return true;
}

bool ViewFrustum::Sees(MeshKind kind, const Mat4& model) const {
    return everything_ || Sees(Vec3(model[3]), BoundingRadius(kind, model));
}

float BoundingRadius(MeshKind kind) {
    switch (kind) {
        case MeshKind::Sphere: return 0.5f;
        case MeshKind::Cylinder:
        case MeshKind::Capsule: return 1.118034f;  // half height 1, radius 0.5
        case MeshKind::Plane: return 7.0710678f;   // 10 x 10
        case MeshKind::Quad: return 0.7071068f;
        default: return 0.8660254f;  // the cube and every model that fills the unit box
    }
}

float BoundingRadius(MeshKind kind, const Mat4& model) {
    const float scale2 = std::max({glm::dot(Vec3(model[0]), Vec3(model[0])),
                                   glm::dot(Vec3(model[1]), Vec3(model[1])),
                                   glm::dot(Vec3(model[2]), Vec3(model[2]))});
    return BoundingRadius(kind) * std::sqrt(scale2);
}

}  // namespace rm::app
