#include "platform/math/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace rm::math {

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.f, length); }

float DeltaAngle(float a, float b) {
    float d = Repeat(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.f) return target;
    return current + d / len * maxDistance;
}

Quat EulerToQuat(const Vec3& degrees) {
    Vec3 r = glm::radians(degrees);
    // Z first, then X, then Y: the matrix is Ry * Rx * Rz.
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

namespace {
float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.f);
    if (w < 0) w += 360.f;
    // fmod of a value just below 0 can round to exactly 360
    if (w >= 360.f) w -= 360.f;
    // tidy float noise right at the seam so that 359.99997 reads 0 and -0 reads 0
    if (360.f - w < 1e-4f || w < 1e-4f) w = 0.f;
    return w;
}
}  // namespace

Vec3 QuatToEuler(const Quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1) == f ? Vec3(0, 1, 0) : Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: the rotated x, y and z axes
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return glm::degrees(2.f * std::acos(std::min(d, 1.f)));
}

}  // namespace rm::math
