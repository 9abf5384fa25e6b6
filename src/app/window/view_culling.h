#pragma once
// ViewFrustum: what the camera can see, so that meshes wholly outside it are never sent to the
// GL. Software GL pays for every vertex it transforms and every triangle it clips, seen or not.

#include "app/window/gl/draw_list.h"

namespace rm::app {

class ViewFrustum {
public:
    /// Sees everything (no camera yet, or a degenerate one).
    ViewFrustum() = default;
    /// The frustum of VIEW_PROJECTION (GL clip space) on a WIDTH x HEIGHT screen, widened by
    /// MARGIN_PIXELS beyond each edge so that what reaches just past a mesh's bounds (outline
    /// rims, soft edges) is not cut at the border.
    ViewFrustum(const Mat4& viewProjection, int width, int height, float marginPixels = 8);

    /// False only when the sphere at CENTRE with RADIUS lies wholly outside.
    bool Sees(const Vec3& centre, float radius) const;
    /// False only when a mesh of KIND placed by MODEL lies wholly outside.
    bool Sees(MeshKind kind, const Mat4& model) const;

private:
    // ax + by + cz + d >= 0 inside; (a, b, c) of unit length, so d is a distance.
    Vec4 planes_[6];
    bool everything_ = true;
};

/// The radius of a sphere about a mesh's own origin that holds all of it, in its own units.
float BoundingRadius(MeshKind kind);

/// The radius of that sphere once MODEL has placed the mesh (its largest axis scale counts).
float BoundingRadius(MeshKind kind, const Mat4& model);

}  // namespace rm::app
