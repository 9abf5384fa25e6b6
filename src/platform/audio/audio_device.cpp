/*
 * Bounds volume and pitch for the devices, replacing NaN first because comparisons cannot bring it
 * into range.
 */
#include "platform/audio/audio_device.h"

#include <cmath>

namespace rm {

float AudioDevice::ClampVolume(float volume) {
    return std::isnan(volume) ? 0.f : math::Clamp(volume, 0.f, 1.f);
}

float AudioDevice::ClampPitch(float pitch) {
    return std::isnan(pitch) ? 1.f : math::Clamp(pitch, kMinPitch, kMaxPitch);
}

}  // namespace rm
