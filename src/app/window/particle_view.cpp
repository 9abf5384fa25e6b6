#include "app/window/particle_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/particle_system.h"

namespace rm::app {
namespace {

// A well-mixed number in [0, 1) for particle INDEX of cycle CYCLE, stream STREAM: every
// particle draws its own direction and spread without a generator to keep.
float Hash01(uint32_t seed, uint32_t cycle, uint32_t index, uint32_t stream) {
    uint32_t h =
        seed * 0x9E3779B1u ^ cycle * 0x85EBCA77u ^ index * 0xC2B2AE3Du ^ stream * 0x27D4EB2Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

Vec3 UnitVector(float u, float v) {
    const float z = 2 * u - 1, a = 2 * math::kPi * v, r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

struct Spawn {
    Vec3 origin, direction;
};

Spawn SpawnOf(const ParticleEmission& e, uint32_t seed, uint32_t cycle, uint32_t i) {
    const float u = Hash01(seed, cycle, i, 1), v = Hash01(seed, cycle, i, 2),
                w = Hash01(seed, cycle, i, 3);
    switch (e.shape) {
        case ParticleShape::Cone: {
            // Out of a disc of the cone's radius, spread up to its angle around local up.
            const float spread = std::tan(glm::radians(std::clamp(e.coneAngle, 0.f, 89.f)));
            const float a = 2 * math::kPi * u, r = std::sqrt(v);
            const Vec3 radial(std::cos(a) * r, 0, std::sin(a) * r);
            return {radial * e.shapeRadius, glm::normalize(Vec3(0, 1, 0) + radial * spread)};
        }
        case ParticleShape::Box: {
            const Vec3 p = (Vec3(u, v, w) * 2.f - 1.f) * e.shapeRadius;
            return {p, Vec3(0, 1, 0)};
        }
        case ParticleShape::Sphere: break;
    }
    const Vec3 d = UnitVector(u, v);
    return {d * (e.shapeRadius * std::cbrt(w)), d};
}

}  // namespace

void LiveParticles(const ParticleSystem& system, std::vector<ParticleState>& out) {
    out.clear();
    if (!system.IsAlive()) return;
    const ParticleEmission& e = system.emission;
    const float life = e.startLifetime, duration = std::max(e.duration, 1e-3f);
    if (!(life > 0) || e.maxParticles <= 0) return;
    // Emission ran from 0 to END of effect time; NOW is END plus however long it has been over.
    const float end = system.isEmitting()
                          ? system.time()
                          : (e.loop ? system.time() : std::min(system.time(), duration));
    const float now = system.isEmitting() ? end : end + system.timeSinceStop();
    const std::size_t cap = static_cast<std::size_t>(e.maxParticles);
    auto emit = [&](float birth, uint32_t cycle, uint32_t index) {
        const float age = now - birth;
        if (age < 0 || age >= life || out.size() >= cap) return;
        const Spawn s = SpawnOf(e, system.seed, cycle, index);
        const float speed = e.startSpeed * (0.75f + 0.5f * Hash01(system.seed, cycle, index, 4));
        const float t = age / life;
        ParticleState p;
        p.position =
            s.origin + s.direction * (speed * age) - Vec3(0, 0.5f * e.gravity * age * age, 0);
        p.size = e.startSize * (1.f - 0.4f * t);
        p.color = Lerp(e.startColor, e.endColor, t);
        out.push_back(p);
    };
    // Only the cycles whose particles can still be alive.
    const int lastCycle = e.loop ? static_cast<int>(std::floor(end / duration)) : 0;
    const int firstCycle = std::max(0, static_cast<int>(std::floor((now - life) / duration)));
    for (int c = std::min(firstCycle, lastCycle); c <= lastCycle; ++c) {
        const float start = static_cast<float>(c) * duration;
        const auto cycle = static_cast<uint32_t>(c);
        for (int i = 0; i < e.burst; ++i) emit(start, cycle, static_cast<uint32_t>(i));
        if (!(e.ratePerSecond > 0)) continue;
        const float until = std::min(end, start + duration);
        // Births at START + k / rate for k = 0, 1, ... before UNTIL; only the young enough.
        const float from = std::max(0.f, (now - life - start) * e.ratePerSecond);
        const auto k0 = static_cast<long>(std::ceil(from));
        const auto k1 = static_cast<long>(std::ceil((until - start) * e.ratePerSecond));
        for (long k = k0; k < k1 && out.size() < cap; ++k)
            emit(start + static_cast<float>(k) / e.ratePerSecond, cycle,
                 static_cast<uint32_t>(e.burst + k));
    }
}

void AppendParticles(const ParticleSystem& system, const Mat4& world,
                     const glm::mat3& cameraRotation, DrawList& list) {
    thread_local std::vector<ParticleState> particles;
    LiveParticles(system, particles);
    MeshDraw d;
    d.kind = MeshKind::Quad;
    d.emissive = 1;
    d.softDisc = true;
    for (const ParticleState& p : particles) {
        if (!(p.color.a > 0.f) || !(p.size > 0.f)) continue;
        const Vec3 at(world * Vec4(p.position, 1));
        d.model = Mat4(cameraRotation * p.size);
        d.model[3] = Vec4(at, 1);
        d.color = p.color;
        list.meshes.push_back(d);
    }
}

}  // namespace rm::app
