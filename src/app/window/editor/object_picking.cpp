/*
 * Finds the placed object under the pointer by testing the ray against a world box for each object
 * and keeping the nearest entry. The boxes are axis-aligned and built afresh for each pick, so
 * they follow a dragged object but fit a turned one loosely.
 */
#include "app/window/editor/object_picking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"

namespace rm::app {

namespace {

// An inactive object hides its whole subtree; a disabled renderer hides only its own mesh.
void Grow(const GameObject& object, WorldBox& box, bool& any) {
    if (!object.activeSelf()) return;
    if (const MeshRenderer* r = object.GetComponent<MeshRenderer>(); r && r->enabled()) {
        // The built-in shapes fill a unit box, the tall ones (cylinder, capsule) two high.
        const bool tall = r->mesh().kind == rm::MeshKind::Cylinder || r->mesh().kind == rm::MeshKind::Capsule;
        const bool flat = r->mesh().kind == rm::MeshKind::Plane;
        const Vec3 half(flat ? 5.f : 0.5f, tall ? 1.f : flat ? 0.f : 0.5f, flat ? 5.f : 0.5f);
        const Mat4 m = object.transform().localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit picks a side: corner 5 (binary 101) is +x, -y, +z. All eight are needed
            // because rotation can make any of them the extreme.
            const Vec3 local((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                             (corner & 4) ? half.z : -half.z);
            const Vec3 p = Vec3(m * Vec4(local, 1));
            // The first corner replaces the default box, which would otherwise stretch to the
            // world's origin.
            if (!any) box.min = box.max = p;
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
            any = true;
        }
    }
    for (const auto& child : object.children()) Grow(*child, box, any);
}

}  // namespace

WorldBox BoxOf(const GameObject& object) {
    WorldBox box;
    bool any = false;
    Grow(object, box, any);
    if (!any) {
        const Vec3 at = object.transform().position();
        box = {at - Vec3(0.5f), at + Vec3(0.5f)};
    }
    return box;
}

// Narrows the ray's stretch inside the box axis by axis. Starting inside gives 0.
float RayEnters(const ScreenRay& ray, const WorldBox& box) {
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // Parallel to this pair of faces: dividing would blow up, so only the origin's position
        // counts.
        if (std::fabs(d) < 1e-8f) {
            if (o < box.min[axis] || o > box.max[axis]) return -1;
            continue;
        }
        float a = (box.min[axis] - o) / d, b = (box.max[axis] - o) / d;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return -1;
    }
    return enter;
}

int PickObject(const LevelEditor& editor, const ScreenRay& ray) {
    int best = -1;
    float nearest = std::numeric_limits<float>::max();
    const auto& objects = editor.objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const float t = RayEnters(ray, BoxOf(*objects[i].object));
        // On a tie the earlier object wins.
        if (t >= 0 && t < nearest) nearest = t, best = static_cast<int>(i);
    }
    return best;
}

}  // namespace rm::app
