#pragma once
// AudioDevice: where voices play. A voice is one playing of a clip, named by a VoiceId until it
// ends; the components ask a device to play, move, re-tune and stop voices and never see the
// back end. Two devices exist: OpenAL (a real sound card) and the null device (no sound, same
// timing), so the game behaves the same with or without speakers.
//
// Conventions every device keeps:
// - positions are in world units in the engine's axes (+x right, +y up, +z forward);
// - a voice within kReferenceDistance of the listener plays at full volume, a farther one at
//   volume * kReferenceDistance / distance; a voice placed at the listener is not panned;
// - volume is clamped to [0, 1] and pitch to [kMinPitch, kMaxPitch] (NaN volume is 0, NaN pitch 1);
//   pitch 2 plays twice as fast and an octave higher;
// - at most kMaxVoices play at once; a new voice beyond that replaces the oldest non-looping
//   voice, or is refused (VoiceId 0) when every voice loops;
// - a voice ends on its own when its clip has played through (after Length() / pitch seconds of
//   real time as the frames step it through Update, never by the wall clock), unless it loops;
//   its id then reads as not playing and is never reused.

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/math/math.h"

namespace rm {

class AudioDevice {
public:
    using VoiceId = uint32_t;
    static constexpr VoiceId kNoVoice = 0;
    static constexpr int kMaxVoices = 32;
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.f;
    static constexpr float kReferenceDistance = 10.f;
    /// Stepping exactly a clip's length in several frames may sum to a hair less than the
    /// length; that voice has still finished.
    static constexpr double kEndTolerance = 1e-9;

    virtual ~AudioDevice() = default;

    /// Starts CLIP at VOLUME and PITCH at world POSITION, looping when LOOP. Returns the new
    /// voice, or kNoVoice when CLIP is null or not playable or no voice is free. The device keeps
    /// the clip alive while the voice plays.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch, Vec3 position,
                         bool loop) = 0;
    /// Ends VOICE now; an ended or unknown voice is ignored.
    virtual void Stop(VoiceId voice) = 0;
    /// True while VOICE is playing (false for kNoVoice, ended and unknown voices).
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Changes a playing voice's volume; ignored for voices that are not playing.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// Changes a playing voice's pitch (its speed); ignored for voices that are not playing.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    /// Moves a playing voice to world POSITION; ignored for voices that are not playing.
    virtual void SetPosition(VoiceId voice, Vec3 position) = 0;
    /// Scales every voice, in [0, 1] (clamped); 1 at start.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    /// Where the listener (the camera, usually) stands, in world units.
    virtual void SetListenerPosition(Vec3 position) = 0;
    /// Advances the device by one frame of REAL (unscaled) seconds: ended voices are retired.
    /// Call once per frame; game time and the time scale do not slow sound down.
    virtual void Update(double realDeltaSeconds) = 0;
    /// A short name for logs ("openal", "null"); valid as long as the device.
    virtual const char* Name() const = 0;

    /// VOLUME as the devices use it: in [0, 1], NaN as 0.
    static float ClampVolume(float volume);
    /// PITCH as the devices use it: in [kMinPitch, kMaxPitch], NaN as 1.
    static float ClampPitch(float pitch);
};

}  // namespace rm
