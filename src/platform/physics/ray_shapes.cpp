/*
 * Intersects a ray with one box, sphere or capsule analytically. RayEnters turns the ray into the
 * shape's own frame, hands it to the helper for that kind, and turns the resulting normal back to
 * world space. The helpers report entry only, so a start inside the shape is a miss. The caller's
 * distance and normal are written only for a hit within maxDistance.
 */
#include "platform/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace rm {

namespace {

// Compared with a direction component in RayBox, but with a squared length in RayCapsule.
constexpr float kParallel = 1e-12f;

// Slabs, in the box's own frame.
bool RayBox(const Vec3& half, const Vec3& o, const Vec3& d, float& t, Vec3& n) {
    float tNear = -INFINITY, tFar = INFINITY;
    int nearAxis = -1;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to this pair of faces never crosses them, so it misses or the axis sets
        // no limit; dividing here could give NaN.
        if (std::abs(d[a]) < kParallel) {
            if (std::abs(o[a]) > half[a]) return false;
            continue;
        }
        float t1 = (-half[a] - o[a]) / d[a];
        float t2 = (half[a] - o[a]) / d[a];
        if (t1 > t2) std::swap(t1, t2);
        // The last slab entered decides the face hit. With half 1, origin (-3, 0, 0) and direction
        // +x, t1 is 2 and t2 is 4, giving t = 2 and normal (-1, 0, 0).
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = a;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return false;
    }
    if (nearAxis < 0 || tNear < 0) return false;  // the origin is inside (or the box behind)
    t = tNear;
    n = Vec3(0);
    n[nearAxis] = d[nearAxis] > 0 ? -1.f : 1.f;
    return true;
}

// A sphere of radius R at C.
bool RaySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d, float& t, Vec3& n) {
    const Vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc < 0) return false;  // inside
    if (b > 0) return false;   // outside and pointing away
    const float disc = b * b - cc;
    if (disc < 0) return false;
    // The smaller root of t² + 2bt + cc = 0, which has no leading factor only because d has unit
    // length.
    t = -b - std::sqrt(disc);
    if (t < 0) t = 0;
    n = r > 0 ? (m + t * d) / r : -d;
    return true;
}

float SegmentDistance2(const Vec3& p, int axis, float half) {
    Vec3 q(0);
    q[axis] = std::max(-half, std::min(half, p[axis]));
    const Vec3 e = p - q;
    return glm::dot(e, e);
}

// The union of a finite cylinder and two end spheres; the nearest entry of the parts is the
// entry of the whole once the origin is known to be outside all of them.
bool RayCapsule(const ColliderShape& s, const Vec3& o, const Vec3& d, float& t, Vec3& n) {
    const int ax = s.axis;
    const float r = s.radius, h = s.halfSegment;
    if (SegmentDistance2(o, ax, h) < r * r) return false;
    bool hit = false;
    float best = INFINITY;
    Vec3 oPerp = o, dPerp = d;
    oPerp[ax] = 0;
    dPerp[ax] = 0;
    const float a = glm::dot(dPerp, dPerp);
    if (a > kParallel) {
        const float b = glm::dot(oPerp, dPerp);
        const float c = glm::dot(oPerp, oPerp) - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0) {
            // First crossing of the endless cylinder, solved across the axis only; a hit beyond
            // the segment's ends is left to the spheres.
            const float tc = (-b - std::sqrt(disc)) / a;
            const float along = o[ax] + tc * d[ax];
            if (tc >= 0 && std::abs(along) <= h) {
                hit = true;
                best = tc;
                n = (oPerp + tc * dPerp) / r;
            }
        }
    }
    for (float side : {-h, h}) {
        Vec3 c(0);
        c[ax] = side;
        float ts;
        Vec3 ns;
        if (RaySphere(c, r, o, d, ts, ns) && ts < best) {
            hit = true;
            best = ts;
            n = ns;
        }
    }
    t = best;
    return hit;
}

}  // namespace

bool RayEnters(const PlacedShape& placed, const Vec3& origin, const Vec3& dir, float maxDistance,
               float& distance, Vec3& normal) {
    // The conjugate undoes the rotation only for a unit quaternion. Rotation keeps lengths, so t
    // is also the world distance.
    const Quat inv = glm::conjugate(placed.rotation);
    const Vec3 o = inv * (origin - placed.center);
    const Vec3 d = inv * dir;
    float t = 0;
    Vec3 n(0);
    bool hit = false;
    switch (placed.shape.kind) {
    case ColliderShape::Kind::Box: hit = RayBox(placed.shape.halfExtents, o, d, t, n); break;
    case ColliderShape::Kind::Sphere:
        hit = RaySphere(Vec3(0), placed.shape.radius, o, d, t, n);
        break;
    case ColliderShape::Kind::Capsule: hit = RayCapsule(placed.shape, o, d, t, n); break;
    }
    if (!hit || t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(placed.rotation * n);
    return true;
}

}  // namespace rm
