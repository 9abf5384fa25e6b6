/*
 * Keeps a list of just the playing voices: Play appends, Update moves them on and erases the
 * finished ones, and Stop erases at once. The voice setters look the id up each time, so they do
 * nothing for a voice that has ended.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

namespace rm {
NullAudioDevice::VoiceId NullAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                                                Vec3 position, bool loop) {
    if (!clip || !clip->IsPlayable()) return kNoVoice;
    // At the limit the oldest voice that does not loop makes room. Loops are never cut, so when
    // all voices loop the new sound is refused.
    if (voices_.size() >= static_cast<std::size_t>(kMaxVoices)) {
        auto oldest = voices_.end();
        for (auto it = voices_.begin(); it != voices_.end(); ++it)
            if (!it->loop && (oldest == voices_.end() || it->serial < oldest->serial)) oldest = it;
        if (oldest == voices_.end()) return kNoVoice;
        voices_.erase(oldest);
    }
    Voice v;
    v.id = nextId_++;
    if (nextId_ == kNoVoice) nextId_ = 1;
    v.clip = std::move(clip);
    v.volume = ClampVolume(volume);
    v.pitch = ClampPitch(pitch);
    v.position = position;
    v.loop = loop;
    v.serial = nextSerial_++;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void NullAudioDevice::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = FindMutable(voice)) v->volume = ClampVolume(volume);
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = FindMutable(voice)) v->pitch = ClampPitch(pitch);
}

void NullAudioDevice::SetPosition(VoiceId voice, Vec3 position) {
    if (Voice* v = FindMutable(voice)) v->position = position;
}

void NullAudioDevice::Update(double realDeltaSeconds) {
    // A negative, infinite or NaN step counts as zero, so time never runs back or gets stuck at
    // NaN.
    const double dt = std::isfinite(realDeltaSeconds) ? std::max(0.0, realDeltaSeconds) : 0.0;
    for (Voice& v : voices_) {
        v.clipTime += dt * v.pitch;
        // A 0.5 s loop at 0.6 s goes on from 0.1 s.
        if (v.loop) v.clipTime = std::fmod(v.clipTime, v.clip->Length());
    }
    // The tolerance ends a voice whose summed steps fall a hair short of the length.
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.clipTime >= v.clip->Length() - kEndTolerance; });
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    if (voice == kNoVoice) return nullptr;
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

NullAudioDevice::Voice* NullAudioDevice::FindMutable(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const NullAudioDevice*>(this)->Find(voice));
}

}  // namespace rm
