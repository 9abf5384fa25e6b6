#pragma once
// The engine's systems in the order a frame needs them, the same for every front end: input is
// settled first, the UI hit-tests it, physics runs after each fixed step, tweens advance, the
// camera brain places the main camera, and sound follows. A front end adds its own systems that
// must run before input (the window's event pump) before calling this.

#include <memory>

#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"

namespace rm::app {

/// Adds the standard systems; DEVICE plays the sound (null: the silent device).
void InstallEngineSystems(Engine& engine, std::unique_ptr<AudioDevice> device = nullptr);

}  // namespace rm::app
