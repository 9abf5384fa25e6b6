/*
 * Finds clips by name in three maps: loaded files first, then effects already handed out, then
 * recipes. A recipe found by Get is run once to measure it, and the resulting clip is kept under
 * the full name asked for, so later calls share it. MakeEffect goes straight to the recipe and
 * keeps nothing. The maps live in one static store that no lock guards here.
 */
#include "platform/audio/sound_bank.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/audio/synth_score.h"

namespace rm {
namespace {

// The bank's clips: read-only data once made, shared by every source that plays them.
struct Store {
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> files;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> effects;  // by full name
    std::map<std::string, SoundRecipe, std::less<>> recipes;
};

Store& Bank() {
    // Built on first use, so recipes can be added during static initialisation of other sources.
    static Store store;
    return store;
}

// "shot" -> ("shot", 0); "shot:3" -> ("shot", 3); anything else after ':' is not a name.
std::optional<std::pair<std::string_view, uint32_t>> SplitVariation(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return std::pair{name, 0u};
    const std::string_view digits = name.substr(colon + 1);
    uint32_t seed = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    // The digits must be used up and fit 32 bits: "shot:", "shot:3x", "shot:-1" and
    // "shot:4294967296" are all refused.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return std::pair{name.substr(0, colon), seed};
}

}  // namespace

// Replacing "shot" drops "shot" and "shot:3" alike, so the next Get uses the new recipe. The erase
// comes before the insert because the insert moves the name away.
void SoundBank::AddRecipe(std::string name, SoundRecipe recipe) {
    Store& bank = Bank();
    // Clips made by the recipe it replaces are forgotten (sources playing them keep theirs).
    std::erase_if(bank.effects, [&](const auto& entry) {
        const auto split = SplitVariation(entry.first);
        return split && split->first == name;
    });
    bank.recipes[std::move(name)] = std::move(recipe);
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
    Store& bank = Bank();
    if (auto it = bank.files.find(name); it != bank.files.end()) return it->second;
    if (auto it = bank.effects.find(name); it != bank.effects.end()) return it->second;
    const auto split = SplitVariation(name);
    if (!split) return nullptr;
    const auto recipe = bank.recipes.find(split->first);
    if (recipe == bank.recipes.end() || !recipe->second) return nullptr;
    AudioClip measured;
    {
        // Lives only in this block, so measuring is over before any real samples are made.
        SynthScore::MeasureOnly measuring;
        measured = recipe->second(split->second);
    }
    std::shared_ptr<const AudioClip> clip;
    if (!measured.IsDeferred()) {
        // A recipe that is not a score made its clip outright.
        clip = std::make_shared<const AudioClip>(std::string(name), measured.Samples(), measured.SampleRate());
    } else {
        // The maker holds its own copy of the recipe and seed, so it still works after AddRecipe
        // replaces the recipe in the bank.
        clip = std::make_shared<const AudioClip>(AudioClip::Deferred(
            std::string(name), measured.SampleCount(), measured.SampleRate(),
            [make = recipe->second, seed = split->second] { return make(seed).Samples(); }));
    }
    // The key is the name as asked, so "shot" and "shot:0" are separate clips though both use seed
    // 0.
    bank.effects.emplace(std::string(name), clip);
    return clip;
}

std::vector<std::shared_ptr<const AudioClip>> SoundBank::Unmade() {
    std::vector<std::shared_ptr<const AudioClip>> unmade;
    for (const auto& [n, clip] : Bank().effects)
        if (clip->IsDeferred()) unmade.push_back(clip);
    return unmade;
}

// Loaded files are not consulted, so this gives the synthesised sound even where a file has
// replaced the effect for Get.
std::optional<AudioClip> SoundBank::MakeEffect(std::string_view name) {
    const Store& bank = Bank();
    const auto split = SplitVariation(name);
    if (!split) return std::nullopt;
    const auto recipe = bank.recipes.find(split->first);
    if (recipe == bank.recipes.end() || !recipe->second) return std::nullopt;
    const AudioClip made = recipe->second(split->second);
    // Named as asked, so that a content file written back names the same variation.
    return AudioClip(std::string(name), made.Samples(), made.SampleRate());
}

bool SoundBank::LoadFolder(const std::string& folder, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder + ": not a folder that can be read");
        return false;
    }
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (ext == ".wav" && it->is_regular_file(ec)) paths.push_back(it->path());
    }
    if (ec) {
        errors.push_back(folder + ": " + ec.message());
        return false;
    }
    // Directory order is unspecified; sorting makes the order of errors, and the winner among
    // equal stems, repeatable.
    std::sort(paths.begin(), paths.end());

    // Clips gather here first, so one bad file leaves the bank untouched while the loop goes on to
    // report the others.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> read;
    bool ok = true;
    for (const fs::path& path : paths) {
        std::string error;
        std::optional<AudioClip> clip = AudioClip::LoadWav(path.string(), &error);
        if (!clip) {
            errors.push_back(error);
            ok = false;
            continue;
        }
        if (!clip->IsPlayable()) {
            errors.push_back(path.string() + ": the file holds no samples");
            ok = false;
            continue;
        }
        const std::string stem = path.stem().string();
        // Files whose names differ only in the extension's case share a stem, and the later in
        // sorted order wins.
        read[stem] = std::make_shared<const AudioClip>(std::move(*clip));
    }
    if (!ok) return false;
    // This merges: a name already loaded is replaced, and files from earlier folders stay.
    for (auto& [n, clip] : read) Bank().files[n] = std::move(clip);
    return true;
}

// Clips are shared, so one that a source still holds lives on.
void SoundBank::UnloadFiles() { Bank().files.clear(); }

// A file that replaces an effect is listed twice, once from each map. Variations are not listed,
// only the recipe's own name.
std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> names;
    for (const auto& [n, recipe] : Bank().recipes) names.push_back(n);
    for (const auto& [n, clip] : Bank().files) names.push_back(n);
    return names;
}

}  // namespace rm
