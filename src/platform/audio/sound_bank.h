#pragma once
// SoundBank: the game's clips by name, as content files name them. The effects are synthesised
// the first time they are asked for ("shot", "hit", "pickup", "click", "chain", "levelend",
// "catch", "gate", "upgrade"; see Synth); "shot:3" names variation 3 of the shot, a repeatable
// copy a few percent off, for events that pick among several clips. WAV files read with
// LoadFolder (the content's sounds/ folder) add names, and a file named like an effect replaces
// it, so a recorded sound can stand in for a synthesised one without a code change.
//
// Clips are immutable and shared: every Get of one name returns the same clip object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rm {

class SoundBank {
public:
    SoundBank() = delete;

    /// The clip called NAME, or null when no file and no effect has that name.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    /// Reads every .wav file directly inside FOLDER; each is named by its file's stem.
    /// All or nothing: when a file cannot be read, ERRORS gets one "<path>: <what is wrong>" per
    /// bad file, false is returned and the bank keeps the files it had. A missing folder is an
    /// error too.
    static bool LoadFolder(const std::string& folder, std::vector<std::string>& errors);
    /// Forgets the files LoadFolder read (the synthesised effects stay available).
    static void UnloadFiles();
    /// The synthesised effects' names, then the loaded files' names, each sorted.
    static std::vector<std::string> Names();
};

}  // namespace rm
