/*
 * Recomputes an effect's particles from its clock whenever they are drawn, then turns them into
 * quads. LiveParticles finds the births still alive, SpawnOf hashes a place and direction for
 * each, and ParticlePath carries it to its present age; AppendParticles then sizes, turns and
 * places the results for the camera. A particle is known only by seed, cycle and index, so a
 * change in how births are numbered makes it jump between frames.
 */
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
    // The top 24 bits fit a float exactly, so the largest result is just under 1; converting all
    // 32 could round up to 1 and break the range.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

Vec3 UnitVector(float u, float v) {
    // An even spread of heights gives equal areas of the sphere equal shares; u = 0.5, v = 0 gives
    // (1, 0, 0). The max keeps rounding from handing sqrt a negative.
    const float z = 2 * u - 1, a = 2 * math::kPi * v, r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

struct Spawn {
    Vec3 origin, direction;
};

// Streams 1 to 3 are used here and 4 to 9 in LiveParticles; two draws sharing a number would vary
// in step.
Spawn SpawnOf(const ParticleEmission& e, uint32_t seed, uint32_t cycle, uint32_t i) {
    const float u = Hash01(seed, cycle, i, 1), v = Hash01(seed, cycle, i, 2),
                w = Hash01(seed, cycle, i, 3);
    switch (e.shape) {
        case ParticleShape::Cone: {
            // Out of a disc of the cone's radius, spread up to its angle around local up.
            const float spread = std::tan(glm::radians(std::clamp(e.coneAngle, 0.f, 89.f)));
            // The square root spreads births evenly over the disc: a quarter of them (v < 0.25)
            // fall within half the radius. A birth at the centre goes straight up, one at the rim
            // leans by the full angle.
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
    // The cube root evens out the ball's volume in the same way: w = 0.125 lands halfway out.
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
    // A one-shot of duration 2 whose clock reads 2.1, stopped for 0.5 s, has end = 2 and now =
    // 2.5: births cease while particles already out keep ageing.
    const float now = system.isEmitting() ? end : end + system.timeSinceStop();
    const std::size_t cap = static_cast<std::size_t>(e.maxParticles);
    const std::size_t palette = e.colors.size();
    auto emit = [&](float birth, uint32_t cycle, uint32_t index) {
        const float age = now - birth;
        // Older cycles are emitted first, so at the cap it is the later births that are left out.
        if (age < 0 || age >= life || out.size() >= cap) return;
        const uint32_t seed = system.seed;
        const Spawn s = SpawnOf(e, seed, cycle, index);
        const float speed = e.startSpeed * (0.75f + 0.5f * Hash01(seed, cycle, index, 4));
        const float t = age / life;
        ParticleState p;
        p.position =
            ParticlePath(s.origin, s.direction * speed, e.gravity, e.drag, age, p.velocity);
        const float variation = std::clamp(e.sizeVariation, 0.f, 1.f);
        p.size = e.startSize * (1.f - variation * Hash01(seed, cycle, index, 5)) *
                 (1.f + (e.endSizeScale - 1.f) * t);
        Color from = e.startColor, to = e.endColor;
        if (palette > 0) {
            const auto pick = static_cast<std::size_t>(Hash01(seed, cycle, index, 6) *
                                                       static_cast<float>(palette));
            from = e.colors[std::min(pick, palette - 1)];
            to = from;
            to.a = e.endColor.a;
        }
        const float hold = std::clamp(e.colorHold, 0.f, 1.f);
        // With a hold of 0.6 the colour stays put until t = 0.6 and is halfway at t = 0.8. A hold
        // of 1 would divide by zero, so it keeps the first colour throughout.
        p.color = Lerp(from, to, hold < 1 ? std::clamp((t - hold) / (1 - hold), 0.f, 1.f) : 0.f);
        if (e.look == ParticleLook::Flake) {
            // Each flake its own pace and way round; the flip runs off the turn so it tumbles.
            const float sign = Hash01(seed, cycle, index, 7) < 0.5f ? -1.f : 1.f;
            const float rate = glm::radians(e.spin) * (0.5f + Hash01(seed, cycle, index, 8)) * sign;
            const float phase = 2 * math::kPi * Hash01(seed, cycle, index, 9);
            p.angle = phase + rate * age;
            p.flip = std::abs(std::cos(phase * 1.7f + rate * 1.6f * age));
        }
        out.push_back(p);
    };
    // Only the cycles whose particles can still be alive.
    const int lastCycle = e.loop ? static_cast<int>(std::floor(end / duration)) : 0;
    // With duration 3, life 2 and a looping clock at 7.5, cycles 1 and 2 are visited: cycle 0's
    // births all came before 3 and were gone by 5.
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
        // Rounding up leaves out a birth exactly at the cycle's end, which is the next cycle's k =
        // 0. At 10 births a second, cycle 1 of the example above runs k = 25 to 29, and emit drops
        // 25 as already 2 s old.
        const auto k1 = static_cast<long>(std::ceil((until - start) * e.ratePerSecond));
        for (long k = k0; k < k1 && out.size() < cap; ++k)
            emit(start + static_cast<float>(k) / e.ratePerSecond, cycle,
                 static_cast<uint32_t>(e.burst + k));
    }
}

Vec3 ParticlePath(const Vec3& origin, const Vec3& velocity, float gravity, float drag, float age,
                  Vec3& velocityOut) {
    const Vec3 pull(0, -gravity, 0);
    // The path below divides by drag, so a tiny, negative or NaN drag takes plain free fall
    // instead.
    if (!(drag > 1e-4f)) {
        velocityOut = velocity + pull * age;
        return origin + velocity * age + pull * (0.5f * age * age);
    }
    // dv/dt = pull - drag v: the speed settles toward pull / drag (a falling flake's pace).
    const Vec3 settled = pull / drag;
    // Gravity 10 and drag 2 settle at 5 downward; without gravity, a start at speed 4 never gets
    // further than 4 / 2 = 2 units.
    const float decay = std::exp(-drag * age);
    velocityOut = settled + (velocity - settled) * decay;
    return origin + settled * age + (velocity - settled) * ((1 - decay) / drag);
}

void AppendParticles(const ParticleSystem& system, const Mat4& world,
                     const glm::mat3& cameraRotation, DrawList& list) {
    thread_local std::vector<ParticleState> particles;
    LiveParticles(system, particles);
    const ParticleEmission& e = system.emission;
    const glm::mat3 toWorld(world);
    MeshDraw d;
    d.kind = MeshKind::Quad;
    d.emissive = 1;
    d.softDisc = e.look != ParticleLook::Flake;
    for (const ParticleState& p : particles) {
        if (!(p.color.a > 0.f) || !(p.size > 0.f)) continue;
        const Vec3 at(world * Vec4(p.position, 1));
        d.color = p.color;
        // WORLD places the particle, but its scale does not enlarge the sprite: size is in world
        // units.
        glm::mat3 shape = cameraRotation * p.size;
        if (e.look == ParticleLook::Flake) {
            // A paper piece a little longer than wide; its back a shade darker as it flips.
            const float c = std::cos(p.angle), s = std::sin(p.angle);
            // The floor keeps an edge-on flake from thinning to nothing.
            const float width = std::max(0.12f, p.flip);
            const glm::mat3 turn(Vec3(c, s, 0), Vec3(-s, c, 0), Vec3(0, 0, 1));
            shape = cameraRotation * turn *
                    glm::mat3(Vec3(p.size * width, 0, 0), Vec3(0, p.size * 0.6f, 0), Vec3(0, 0, 1));
            const float shade = 0.65f + 0.35f * p.flip;
            d.color = {p.color.r * shade, p.color.g * shade, p.color.b * shade, p.color.a};
        } else if (e.look == ParticleLook::Streak) {
            // Stretched along the motion as the camera sees it; a streak at rest is a dot.
            const Vec3 seen = glm::transpose(cameraRotation) * (toWorld * p.velocity);
            // Motion toward the camera adds no length, so z is left out. The transpose undoes the
            // camera's turn only while CAMERA_ROTATION is a pure rotation.
            const float across = std::sqrt(seen.x * seen.x + seen.y * seen.y);
            if (across > 1e-4f) {
                const float c = seen.x / across, s = seen.y / across;
                // Size 0.1, a speed of 4 across the view and stretch 0.05 give a length of 0.3.
                const float length = p.size + across * std::max(0.f, e.stretch);
                shape = cameraRotation * glm::mat3(Vec3(c * length, s * length, 0),
                                                   Vec3(-s * p.size, c * p.size, 0),
                                                   Vec3(0, 0, p.size));
            }
        }
        d.model = Mat4(shape);
        d.model[3] = Vec4(at, 1);
        list.meshes.push_back(d);
    }
}

}  // namespace rm::app
