#pragma once
// ParticleSystem: an effect as a description the window can draw (what is emitted, how fast,
// for how long) plus its play state. The system keeps its own clock, advanced by the game time
// step times simulationSpeed, so the window can draw the same particles from the same clock and
// seed, and a finished one-shot effect reads as not playing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

namespace rm {

enum class ParticleShape { Sphere, Cone, Box };

/// How one particle is drawn: a soft round dot (glows, dust), a flat flake that turns and flips
/// as it falls (confetti), or a streak stretched along its motion (sparks).
enum class ParticleLook { Dot, Flake, Streak };

struct ParticleEmission {
    float duration = 1;        // seconds of emission per cycle
    bool loop = false;
    float ratePerSecond = 10;  // particles emitted per second while emitting
    int burst = 0;             // particles emitted at once when a cycle starts
    int maxParticles = 200;
    float startLifetime = 1;   // seconds
    float startSpeed = 2;      // units per second, outwards from the shape
    float startSize = 0.2f;    // units
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    float gravity = 0;         // units per second squared, downwards
    ParticleShape shape = ParticleShape::Sphere;
    float shapeRadius = 0.5f;  // sphere and cone radius, or half the box's side
    float coneAngle = 25;      // degrees
    // Over a particle's life its size goes from startSize to startSize times this.
    float endSizeScale = 0.6f;
    float sizeVariation = 0;   // 0..1: each particle up to this share smaller than startSize
    // Share of the lifetime the start colour holds before it turns toward the end colour.
    float colorHold = 0;
    // When not empty, each particle starts as one of these, picked at random, and ends as the
    // same colour with endColor's alpha (many-coloured confetti).
    std::vector<Color> colors;
    float drag = 0;  // per second: the share of its speed a particle loses (flutter, sparks)
    ParticleLook look = ParticleLook::Dot;
    float spin = 0;     // flakes: degrees per second they turn and flip (each its own pace)
    float stretch = 0;  // streaks: seconds of motion the streak's length shows
    bool operator==(const ParticleEmission&) const = default;
};

class ParticleSystem : public Behaviour {
    RM_COMPONENT(ParticleSystem)
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    ParticleEmission emission;
    /// Starts when the object becomes active (effects spawned from templates).
    bool playOnAwake = true;
    /// Where particle positions are drawn from; the window seeds its generator with it.
    uint32_t seed = 1;
    /// When not empty: plays when a collider of this tag enters a trigger on this object (a
    /// finish line's confetti as the runner crosses it).
    std::string playOnTriggerTag;

    void Play();
    /// Stops emitting. With clear the particles alive vanish too; otherwise they live out.
    void Stop(bool clear = false);
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    /// True while it plays or particles are still alive.
    bool IsAlive() const;

    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed < 0 ? 0 : speed; }
    /// Seconds of effect time since the last Play (scaled by simulationSpeed).
    float time() const { return time_; }
    /// Seconds of effect time since emission stopped, for the particles that live out.
    float timeSinceStop() const { return stoppedFor_; }

    /// Advances the effect clock by SECONDS of game time. Update does it every frame.
    void Simulate(float seconds);

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float simulationSpeed_ = 1;
    bool playing_ = false;
    bool emitting_ = false;
    bool cleared_ = true;
    float time_ = 0;
    float stoppedFor_ = 0;
};

}  // namespace rm
