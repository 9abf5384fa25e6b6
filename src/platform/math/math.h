#pragma once
// Vectors, quaternions and colours over GLM, in the engine's conventions:
// +x right, +y up, +z forward; angles in degrees; Euler angles applied Z, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB (alpha 1).
    static Color Hex(unsigned rgb, float a = 1) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
    }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kEpsilon = 1.17549435e-38f;  // the smallest normal float

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
/// True when A and B are equal within a tolerance that scales with their size.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
/// V wrapped into [0, length).
float Repeat(float v, float length);
/// The signed shortest difference from angle A to angle B, in (-180, 180].
float DeltaAngle(float a, float b);

inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

/// The rotation of Euler angles in degrees, applied Z, then X, then Y.
Quat EulerToQuat(const Vec3& degrees);
/// The Euler angles of Q in degrees, each in [0, 360).
Vec3 QuatToEuler(const Quat& q);
/// A rotation of DEGREES about AXIS.
Quat AngleAxis(float degrees, const Vec3& axis);
/// The rotation that looks along FORWARD with UP as near up as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = {0, 1, 0});
/// The angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);

}  // namespace math
}  // namespace rm
