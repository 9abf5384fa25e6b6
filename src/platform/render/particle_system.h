#pragma once
// ParticleSystem: an effect as a description the window can draw (what is emitted, how fast,
// for how long) plus its play state. The system keeps its own clock, advanced by the game time
// step times simulationSpeed, so the window can draw the same particles from the same clock and
// seed, and a finished one-shot effect reads as not playing.

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

namespace rm {

enum class ParticleShape { Sphere, Cone, Box };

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

private:
    float simulationSpeed_ = 1;
    bool playing_ = false;
    bool emitting_ = false;
    bool cleared_ = true;
    float time_ = 0;
    float stoppedFor_ = 0;
};

}  // namespace rm
