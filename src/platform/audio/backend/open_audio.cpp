/*
 * Tries OpenAL first and falls back to the null device, so the caller gets a device either way;
 * one log line tells which, with the reason for a fallback.
 */
#include "platform/audio/backend/open_audio.h"

#include "platform/audio/backend/openal_audio_device.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/log.h"

namespace rm {

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    std::string reason;
    if (std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::Open(&reason)) {
        Log::Info("audio: playing through OpenAL device '" + device->DeviceName() + "'");
        return device;
    }
    Log::Info("audio: no sound device could be opened (" + reason + "); playing silently");
    return std::make_unique<NullAudioDevice>();
}

}  // namespace rm
