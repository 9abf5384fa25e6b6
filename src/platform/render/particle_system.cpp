/*
 * Tracks an effect's play state and clock; no particle is created here. Play starts emission,
 * during which Simulate advances time_; after that it advances stoppedFor_ until startLifetime has
 * passed. playing_ outlasts emitting_ through a one-shot's tail, which is how IsAlive still sees
 * it.
 */
#include "platform/render/particle_system.h"

#include "platform/physics/collider.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace rm {

// Play state stays at its defaults, so a copy of a running effect begins stopped with its clock at
// 0.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      emission(other.emission),
      playOnAwake(other.playOnAwake),
      seed(other.seed),
      playOnTriggerTag(other.playOnTriggerTag),
      simulationSpeed_(other.simulationSpeed_) {}

void ParticleSystem::Play() {
    // Ignored while emitting, but a one-shot in its tail (playing_ without emitting_) starts over.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cleared_ = false;
    time_ = 0;
    stoppedFor_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    // A tail already under way keeps its age; resetting it would make the particles outlive
    // startLifetime.
    if (emitting_) stoppedFor_ = 0;
    emitting_ = false;
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    cleared_ = true;
    stoppedFor_ = 0;
}

bool ParticleSystem::isEmitting() const { return emitting_; }

bool ParticleSystem::IsAlive() const {
    return playing_ || (!cleared_ && stoppedFor_ < emission.startLifetime);
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = seconds * simulationSpeed_;
    if (dt <= 0) return;
    if (emitting_) {
        time_ += dt;
        if (!emission.loop && time_ >= emission.duration) {
            // A one-shot effect plays until its last particle has lived out.
            emitting_ = false;
            // The overshoot counts toward the tail: with duration 1 and time_ at 1.03, stoppedFor_
            // starts at 0.03.
            stoppedFor_ = time_ - emission.duration;
        }
        return;
    }
    if (cleared_) return;
    stoppedFor_ += dt;
    if (playing_ && stoppedFor_ >= emission.startLifetime) playing_ = false;
    if (stoppedFor_ >= emission.startLifetime) cleared_ = true;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::OnTriggerEnter(Collider& other) {
    if (!playOnTriggerTag.empty() && other.gameObject().tag() == playOnTriggerTag) Play();
}

}  // namespace rm
