#pragma once
// Content files name a clip by its SoundBank name: "clip": "shot", or null for none. Include this
// before registering a field that holds a clip (an AudioSource's, a sound event's list).
// The bank is asked while the file is read, so a sounds/ folder must be loaded before the
// content that names its files.

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_bank.h"
#include "platform/content/field_codec.h"

namespace rm {

template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::String, "AudioClip"}; }
    static void Read(const Json& j, std::shared_ptr<const AudioClip>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Expected("the name of a sound (\"shot\") or null", j);
            return;
        }
        const std::string& name = j.get_ref<const std::string&>();
        std::shared_ptr<const AudioClip> clip = SoundBank::Get(name);
        if (!clip) {
            std::string known;
            for (const std::string& n : SoundBank::Names())
                known += (known.empty() ? "" : ", ") + n;
            ctx.Error("no sound is called \"" + name + "\" (known: " + known + ")");
            return;
        }
        out = std::move(clip);
    }
    static Json Write(const std::shared_ptr<const AudioClip>& clip, const TypeRegistry&) {
        if (!clip) return nullptr;
        return clip->Name();
    }
};

}  // namespace rm
