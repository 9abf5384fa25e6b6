#pragma once
// OpenAudioDevice: the sound device the window plays through. Machines without sound (a CI box,
// a server, a desktop with no sound server) still run the game: they get the null device.

#include <memory>

#include "platform/audio/audio_device.h"

namespace rm {

/// OpenAL's default output when it opens; otherwise a NullAudioDevice, after one log line
/// "audio: no sound device could be opened (<reason>); playing silently".
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace rm
