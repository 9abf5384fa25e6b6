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
    float size;
    Color color;
};

/// The particles SYSTEM has alive now, in its local space. At most its maxParticles.
void LiveParticles(const ParticleSystem& system, std::vector<ParticleState>& out);

/// Appends SYSTEM's particles to LIST as quads facing a camera turned by CAMERA_ROTATION, placed
/// by the system's object matrix WORLD.
void AppendParticles(const ParticleSystem& system, const Mat4& world,
                     const glm::mat3& cameraRotation, DrawList& list);

}  // namespace rm::app
