/*
 * Raises a particle effect's simulation speed in proportion to a power value; calls add up, since
 * each one starts from the current speed.
 */
#include "player/magnet_effect_controller.h"

#include "platform/render/particle_system.h"

namespace Core {

void MagnetEffectController::SetEffectSpeed(float currentPower) {
    rm::GameObject* effect = particleObject.get();
    if (!effect) return;
    if (auto* particles = effect->GetComponentInChildren<rm::ParticleSystem>(true))
        particles->SetSimulationSpeed(particles->simulationSpeed() + currentPower * 0.075f);
}

}  // namespace Core
