/*
 * Plays clips on OpenAL sources, but decides from the frame steps passed to Update when a voice
 * ends. Play gets the clip's buffer from BufferFor and a source from FreeSlot, then returns an id
 * by which later calls find the slot; an id no slot holds makes them do nothing. A slot is playing
 * while it has an id, fading when the id is cleared but the card still sounds, and free after
 * that. A slot shares ownership of its clip and the buffer table only watches it, so a buffer
 * outlives every source it is attached to.
 */
#include "platform/audio/backend/openal_audio_device.h"

#include <AL/al.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>  // OpenAL Soft's extensions; the browser's OpenAL has none of them
#endif

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/log.h"

namespace rm {
namespace {

std::string AlcErrorName(ALCenum error) {
    switch (error) {
        case ALC_NO_ERROR: return "no error reported";
        case ALC_INVALID_DEVICE: return "ALC_INVALID_DEVICE";
        case ALC_INVALID_CONTEXT: return "ALC_INVALID_CONTEXT";
        case ALC_INVALID_ENUM: return "ALC_INVALID_ENUM";
        case ALC_INVALID_VALUE: return "ALC_INVALID_VALUE";
        case ALC_OUT_OF_MEMORY: return "ALC_OUT_OF_MEMORY";
    }
    return "ALC error " + std::to_string(error);
}

std::string AlErrorName(ALenum error) {
    switch (error) {
        case AL_NO_ERROR: return "no error";
        case AL_INVALID_NAME: return "AL_INVALID_NAME";
        case AL_INVALID_ENUM: return "AL_INVALID_ENUM";
        case AL_INVALID_VALUE: return "AL_INVALID_VALUE";
        case AL_INVALID_OPERATION: return "AL_INVALID_OPERATION";
        case AL_OUT_OF_MEMORY: return "AL_OUT_OF_MEMORY";
    }
    return "AL error " + std::to_string(error);
}

void SetAlPosition(ALuint source, Vec3 p) { alSource3f(source, AL_POSITION, p.x, p.y, -p.z); }

}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open(std::string* reason) {
    auto fail = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return nullptr;
    };
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return fail("OpenAL's default device did not open: " + AlcErrorName(alcGetError(nullptr)));
    // OpenAL Soft's limiter keeps a pile of loud effects from clipping the output; ask for it
    // outright rather than trust the user's configuration.
#if defined(ALC_OUTPUT_LIMITER_SOFT)
    const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    const bool canLimit = alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE;
    ALCcontext* context = alcCreateContext(device, canLimit ? limited : nullptr);
#else
    ALCcontext* context = alcCreateContext(device, nullptr);
#endif
    if (!context) {
        // The error is read from the device, so this comes before the device is closed.
        const std::string error = AlcErrorName(alcGetError(device));
        alcCloseDevice(device);
        return fail("OpenAL could not create a context: " + error);
    }
    // The constructor makes AL calls, and those act on the current context, so the context is made
    // current before the object exists.
    if (!alcMakeContextCurrent(context)) {
        const std::string error = AlcErrorName(alcGetError(device));
        alcDestroyContext(context);
        alcCloseDevice(device);
        return fail("OpenAL could not make its context current: " + error);
    }
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::OpenAlAudioDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    const ALCchar* name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
    // A std::string cannot be assigned a null pointer, so a missing name becomes an empty one.
    deviceName_ = name ? name : "";
    slots_.reserve(kMaxVoices);
    // Gain falls as reference distance over distance, given the rolloff of 1 set in Play: full up
    // to kReferenceDistance, half at twice that, a quarter at four times.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, master_);
    alListener3f(AL_POSITION, 0, 0, 0);
}

// The order matters: AL calls need the context current, OpenAL will not delete a buffer still
// attached to a source, and a context should not be current when destroyed nor outlive its device.
OpenAlAudioDevice::~OpenAlAudioDevice() {
    alcMakeContextCurrent(context_);
    for (Slot& s : slots_) {
        alSourceStop(s.source);
        alSourcei(s.source, AL_BUFFER, 0);
        alDeleteSources(1, &s.source);
    }
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// One other voice gives 1/sqrt(1.5), about 0.82; two give about 0.71 and six give 0.5. Zero or
// fewer leaves the volume whole.
float OpenAlAudioDevice::CrowdGain(int others) {
    return others <= 0 ? 1.f : 1.f / std::sqrt(1.f + 0.5f * static_cast<float>(others));
}

OpenAlAudioDevice::VoiceId OpenAlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                                    Vec3 position, bool loop) {
    if (!clip || !clip->IsPlayable()) return kNoVoice;
    alGetError();  // clear, so a failure below is ours
    // The buffer comes before the slot, so a clip that cannot be loaded fails without FreeSlot
    // having cut off another voice.
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return kNoVoice;
    Slot* slot = FreeSlot();
    if (!slot) return kNoVoice;

    // Clips are compared by object, so two variations of one effect do not count as a crowd.
    // Voices that have ended are left out even if they still fade.
    int sameClip = 0;
    for (const Slot& other : slots_)
        if (&other != slot && other.id != kNoVoice && other.clip == clip) ++sameClip;
    slot->crowd = CrowdGain(sameClip);
    const ALuint s = slot->source;
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcei(s, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(s, AL_REFERENCE_DISTANCE, kReferenceDistance);
    alSourcef(s, AL_ROLLOFF_FACTOR, 1.f);
    alSourcef(s, AL_GAIN, ClampVolume(volume) * slot->crowd);
    alSourcef(s, AL_PITCH, ClampPitch(pitch));
    SetAlPosition(s, position);
    alSourcePlay(s);
    // One check covers all the source calls above, since AL keeps the first error until it is
    // read. The slot's id is still unset here, so a failure leaves the slot free. Only the first
    // refusal in the device's life is logged.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        if (!reportedPlayFailure_) {
            Log::Error("audio: OpenAL refused to play '" + clip->Name() + "': " + AlErrorName(error));
            reportedPlayFailure_ = true;
        }
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        return kNoVoice;
    }
    slot->id = nextId_++;
    // kNoVoice marks a free slot, so the counter steps over it.
    if (nextId_ == kNoVoice) nextId_ = 1;
    slot->loop = loop;
    slot->pitch = ClampPitch(pitch);
    slot->clipTime = 0;
    slot->serial = nextSerial_++;
    slot->clip = std::move(clip);
    return slot->id;
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    if (Slot* slot = FindSlot(voice)) Release(*slot);
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const { return FindSlot(voice) != nullptr; }

// The crowd share is multiplied in again; without it, a volume change would bring a crowded voice
// back to full loudness.
void OpenAlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Slot* slot = FindSlot(voice))
        alSourcef(slot->source, AL_GAIN, ClampVolume(volume) * slot->crowd);
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Slot* slot = FindSlot(voice)) {
        slot->pitch = ClampPitch(pitch);
        alSourcef(slot->source, AL_PITCH, slot->pitch);
    }
}

void OpenAlAudioDevice::SetPosition(VoiceId voice, Vec3 position) {
    if (Slot* slot = FindSlot(voice)) SetAlPosition(slot->source, position);
}

// The listener's gain scales the whole mix, so no voice needs touching and voices started later
// are covered too.
void OpenAlAudioDevice::SetMasterVolume(float volume) {
    master_ = ClampVolume(volume);
    alListenerf(AL_GAIN, master_);
}

void OpenAlAudioDevice::SetListenerPosition(Vec3 position) {
    // The same z flip as for sources; flipping only one of the two would put every sound at the
    // wrong distance.
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
}

void OpenAlAudioDevice::Update(double realDeltaSeconds) {
    // A voice ends when the frames' real steps have played its clip through, as on the null
    // device, and not when the sound card says: the card runs on the wall clock, and the game
    // (the sound pool picks sources that are not playing) must not, or no run could be replayed.
    const double dt = std::isfinite(realDeltaSeconds) ? std::max(0.0, realDeltaSeconds) : 0.0;
    for (Slot& slot : slots_) {
        if (slot.id == kNoVoice) continue;
        // Clip time runs at the pitch: at pitch 2, a 0.1 s step moves the voice 0.2 s into its
        // clip.
        slot.clipTime += dt * slot.pitch;
        // A loop keeps the overshoot: with a 0.5 s clip, 0.6 s becomes 0.1 s. A one-shot ends
        // kEndTolerance early, so steps that sum to a hair under the length still end it.
        if (slot.loop) slot.clipTime = std::fmod(slot.clipTime, slot.clip->Length());
        else if (slot.clipTime >= slot.clip->Length() - kEndTolerance) slot.id = kNoVoice;
    }
    // An ended voice's source plays out what the card has yet to play; once silent it lets go of
    // its clip.
    for (Slot& slot : slots_)
        if (slot.id == kNoVoice && slot.clip && !Sounding(slot)) Release(slot);
    // Runs after the releases above, so a clip whose last owner was a slot loses its buffer in the
    // same frame.
    DropDeadBuffers();
}

OpenAlAudioDevice::Slot* OpenAlAudioDevice::FindSlot(VoiceId voice) {
    return const_cast<Slot*>(static_cast<const OpenAlAudioDevice*>(this)->FindSlot(voice));
}

const OpenAlAudioDevice::Slot* OpenAlAudioDevice::FindSlot(VoiceId voice) const {
    // Free slots hold kNoVoice as their id, so without this test the search would return one of
    // them as a voice.
    if (voice == kNoVoice) return nullptr;
    for (const Slot& s : slots_)
        if (s.id == voice) return &s;
    return nullptr;
}

// Picks a slot in order of least harm: a silent free one, a newly made source, a fading one, then
// the oldest voice that does not loop. With serials 4 (looping), 7 and 9, voice 7 is cut. Null
// means every voice loops, and Play then gives up.
OpenAlAudioDevice::Slot* OpenAlAudioDevice::FreeSlot() {
    Slot* oldest = nullptr;
    Slot* fading = nullptr;  // a voice that has ended but whose source still plays its last samples
    int active = 0;
    for (Slot& s : slots_) {
        if (s.id == kNoVoice) {
            if (!Sounding(s)) return &s;
            if (!fading) fading = &s;
            continue;
        }
        ++active;
        if (!s.loop && (!oldest || s.serial < oldest->serial)) oldest = &s;
    }
    // Which voices play is the game's business and goes by the voice count alone, as on the null
    // device; a fading source only gives way when no other is to be had.
    if (active < kMaxVoices) {
        if (slots_.size() < static_cast<std::size_t>(kMaxVoices)) {
            ALuint source = 0;
            alGenSources(1, &source);
            // Reading the error also clears it, so a refused source is not taken for a failed play
            // by Play's own check.
            if (alGetError() == AL_NO_ERROR) {
                Slot& slot = slots_.emplace_back();
                slot.source = source;
                return &slot;
            }
            // The device has fewer sources than we would like: fall through and reuse one.
        }
        if (fading) {
            Release(*fading);
            return fading;
        }
    }
    if (oldest) Release(*oldest);
    return oldest;
}

ALuint OpenAlAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (!it->second.clip.expired()) return it->second.buffer;
        // A new clip at a dead clip's address; nothing plays the old buffer any more.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    // For a deferred clip this can be where the samples are synthesised, so a first play may cost
    // more than later ones.
    const std::vector<float>& samples = clip->Samples();
    // The size goes to OpenAL as an int count of bytes, two per sample, so more than INT_MAX / 2
    // samples would overflow it.
    if (samples.size() > static_cast<std::size_t>(INT_MAX / 2)) {
        Log::Error("audio: clip '" + clip->Name() + "' is too long to play");
        return 0;
    }
    std::vector<ALshort> pcm(samples.size());
    // Scales -1..1 to -32767..32767, rounding to nearest: 0.5 gives 16383.5, stored as 16384.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<ALshort>(std::lround(samples[i] * 32767.f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                 clip->SampleRate());
    // Covers both making and filling the buffer. If making it failed, the name is still 0, which
    // AL lets one delete. Nothing is stored, so the next Play of the clip tries again.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::Error("audio: OpenAL could not load clip '" + clip->Name() + "': " + AlErrorName(error));
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

bool OpenAlAudioDevice::Sounding(const Slot& slot) {
    // Starts as stopped, so a query that fails counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// The source is stopped first because OpenAL refuses to change the buffer of a playing one.
// Dropping the clip lets its buffer go once no one else holds the clip.
void OpenAlAudioDevice::Release(Slot& slot) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
    slot.id = kNoVoice;
    slot.clip.reset();
}

void OpenAlAudioDevice::DropDeadBuffers() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rm
