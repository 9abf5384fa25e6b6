#pragma once
// AudioListener: the ear, usually on the main camera; voices are heard relative to its
// transform. Its volume is global: it scales every sound of the game, so the sound setting and
// the pause panel mute and unmute through it.

#include "platform/core/behaviour.h"

namespace rm {

class AudioListener : public Behaviour {
    RM_COMPONENT(AudioListener)
public:
    /// The master volume of the current engine's AudioSystem, in [0, 1]; 1 before it has one.
    static float volume();
    /// Sets the master volume (clamped to [0, 1]). Sounds go on, silently when it is 0.
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rm
