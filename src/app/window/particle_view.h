#pragma once
// ParticleView: a particle system's live particles as camera-facing soft sprites, worked out
// from its description, clock and seed alone (no particle state is kept between frames), so the
// same effect time always shows the same particles and a sped-up effect is simply further on.

#include <vector>

#include "app/window/gl/draw_list.h"

namespace rm {
class ParticleSystem;
}

namespace rm::app {

/// One particle's state at a moment of its effect.
struct ParticleState {
    Vec3 position;  // in the system's local space
    Vec3 velocity;  // in the system's local space, units per second
    float size;
    Color color;
    float angle = 0;  // flakes: radians turned about the view axis
    float flip = 1;   // flakes: 0..1, how much of its face is turned toward the camera
};

/// The particles SYSTEM has alive now, in its local space. At most its maxParticles.
void LiveParticles(const ParticleSystem& system, std::vector<ParticleState>& out);

/// Where a particle is AGE seconds after leaving ORIGIN with VELOCITY, pulled down (local -y) by
/// GRAVITY and slowed by DRAG per second; its velocity then goes to VELOCITY_OUT.
Vec3 ParticlePath(const Vec3& origin, const Vec3& velocity, float gravity, float drag, float age,
                  Vec3& velocityOut);

/// Appends SYSTEM's particles to LIST as quads facing a camera turned by CAMERA_ROTATION, placed
/// by the system's object matrix WORLD: dots as soft discs, flakes as turning flat pieces, streaks
/// stretched along their motion as the camera sees it.
void AppendParticles(const ParticleSystem& system, const Mat4& world,
                     const glm::mat3& cameraRotation, DrawList& list);

}  // namespace rm::app
