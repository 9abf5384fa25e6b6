#pragma once
// SoundBank: clips by name, as content files name them. The game registers its sound effects
// as recipes (AddRecipe; each plays the synthesiser, synth_score.h) before content is read; an
// effect is made the first time it is asked for, and "shot:3" names variation 3 of the recipe
// "shot", a repeatable copy a few percent off, for events that pick among several clips. WAV
// files read with LoadFolder (the content's sounds/ folder) add names, and a file named like an
// effect replaces it, so a recorded sound can stand in for a synthesised one without a code
// change.
//
// Clips are immutable and shared: every Get of one name returns the same clip object. An effect's
// clip is deferred (audio_clip.h): Get measures the recipe's length, and the samples are
// synthesised when a device first plays the clip or PrepareOnWorker gets to it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace rm {

/// Makes one sound effect: SEED 0 as designed, any other a repeatable variation of it.
using SoundRecipe = std::function<AudioClip(uint32_t variationSeed)>;

class SoundBank {
public:
    SoundBank() = delete;

    /// Registers RECIPE as the effect NAME; a name added again takes the new recipe.
    static void AddRecipe(std::string name, SoundRecipe recipe);
    /// The clip called NAME, or null when no file and no effect has that name. An effect's
    /// samples are not made yet.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    /// The effects handed out so far whose samples nobody has made yet.
    static std::vector<std::shared_ptr<const AudioClip>> Unmade();
    /// The effect NAME ("shot:3" too) made afresh by its recipe, not kept; nullopt without one.
    static std::optional<AudioClip> MakeEffect(std::string_view name);
    /// Reads every .wav file directly inside FOLDER; each is named by its file's stem.
    /// All or nothing: when a file cannot be read, ERRORS gets one "<path>: <what is wrong>" per
    /// bad file, false is returned and the bank keeps the files it had. A missing folder is an
    /// error too.
    static bool LoadFolder(const std::string& folder, std::vector<std::string>& errors);
    /// Forgets the files LoadFolder read (the synthesised effects stay available).
    static void UnloadFiles();
    /// The recipes' names, then the loaded files' names, each sorted.
    static std::vector<std::string> Names();
};

}  // namespace rm
