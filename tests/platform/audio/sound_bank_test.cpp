// SoundBank names and files, and clips named in content files.

#include "platform/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_types.h"
#include "platform/audio/sound_preparer.h"
#include "platform/audio/synth_score.h"
#include "platform/content/type_registry.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

namespace fs = std::filesystem;

// Two recipes of the test's own, as a game registers its effects.
void AddTestRecipes() {
    // Adding a name again replaces its recipe and the clips made from it, so tests can call this
    // repeatedly, in any order, and start from unmade clips.
    SoundBank::AddRecipe("beep", [](uint32_t seed) {
        SynthScore s(0.1f, seed, 1);
        s.Tone(SynthWave::Square, 0, 0.1f, 900, 700, 0.5f, 0.002f);
        return s.Finish("beep");
    });
    SoundBank::AddRecipe("hiss", [](uint32_t seed) {
        SynthScore s(0.2f, seed, 2);
        s.Noise(0, 0.2f, 0.6f, 0.01f, 4000, 2000);
        return s.Finish("hiss");
    });
}

TEST(SoundBankTest, EveryNameGivesOnePlayableSharedClip) {
    AddTestRecipes();
    // The bank is shared by the whole process and may hold names from elsewhere, so the two wanted
    // ones are searched for and the full list is not compared.
    const std::vector<std::string> names = SoundBank::Names();
    for (const char* wanted : {"beep", "hiss"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<const AudioClip> clip = SoundBank::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_TRUE(clip->IsPlayable());
        EXPECT_EQ(clip->Name(), name);
        // Compares pointers, not contents: a second request must return the very same clip.
        EXPECT_EQ(SoundBank::Get(name), clip);  // made once
    }
}

TEST(SoundBankTest, VariationsAreRepeatableCopiesNamedAsAsked) {
    AddTestRecipes();
    const auto beep = SoundBank::Get("beep");
    const auto third = SoundBank::Get("beep:3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Name(), "beep:3");
    // Variation 3 must sound different from the plain name, while variation 0 below is the plain
    // sound itself.
    EXPECT_NE(third->Samples(), beep->Samples());
    EXPECT_EQ(SoundBank::Get("beep:3"), third);
    EXPECT_EQ(SoundBank::Get("beep:0")->Samples(), beep->Samples());
}

TEST(SoundBankTest, ARecipeAddedAgainReplacesTheClipsItMade) {
    AddTestRecipes();
    // Holding this pointer across the replacement shows that the bank lets go of its clip without
    // altering it for those still using it.
    const auto before = SoundBank::Get("hiss:2");
    // The recipe calls its clip "x", yet the bank must hand it out under the name that was asked
    // for.
    SoundBank::AddRecipe("hiss", [](uint32_t) { return AudioClip("x", std::vector<float>(50, 0.1f), 8000); });
    EXPECT_EQ(SoundBank::Get("hiss:2")->SampleCount(), 50u);
    EXPECT_EQ(SoundBank::Get("hiss:2")->Name(), "hiss:2");
    EXPECT_NE(before->SampleCount(), 50u) << "a clip handed out before stays as it was";
    // Puts the usual "hiss" back, since the bank outlives this test.
    AddTestRecipes();
}

// An effect is measured when it is named and synthesised when its samples are first wanted, from
// whichever thread asks first; what comes out is what the recipe makes outright.
TEST(SoundBankTest, EffectsAreMeasuredWhenNamedAndMadeWhenFirstWanted) {
    // Also discards clips that earlier tests had synthesised; without this, "beep" could already
    // be made and the IsDeferred checks would fail.
    AddTestRecipes();
    for (const char* name : {"beep", "hiss:5", "beep:9"}) {
        SCOPED_TRACE(name);
        // Made separately from the bank's clip, so its samples and length can serve as the
        // reference without causing the deferred one to be synthesised.
        const std::optional<AudioClip> outright = SoundBank::MakeEffect(name);
        ASSERT_TRUE(outright);
        const auto clip = SoundBank::Get(name);
        EXPECT_TRUE(clip->IsDeferred());
        EXPECT_TRUE(clip->IsPlayable());
        EXPECT_EQ(clip->SampleCount(), outright->SampleCount());
        EXPECT_DOUBLE_EQ(clip->Length(), outright->Length());
        const auto unmade = SoundBank::Unmade();
        EXPECT_NE(std::find(unmade.begin(), unmade.end(), clip), unmade.end());
    }
    const auto beep = SoundBank::Get("beep");
    const auto hiss = SoundBank::Get("hiss:5");
    {
        // The worker is given "beep" last while this thread asks for it at once, so either may get
        // there first; the samples must be the same in both cases.
        SoundPreparer worker({hiss, beep});
        EXPECT_EQ(beep->Samples(), SoundBank::MakeEffect("beep")->Samples());  // races the worker
        worker.Wait();
    }
    // This thread has not yet read the samples of this clip, so it is the worker that made them.
    // The check has to follow Wait.
    EXPECT_FALSE(hiss->IsDeferred());
    EXPECT_EQ(hiss->Samples(), SoundBank::MakeEffect("hiss:5")->Samples());
    const AudioClip copy = *beep;
    // Addresses are compared, so equal samples in a second buffer would not pass.
    EXPECT_EQ(&copy.Samples(), &beep->Samples()) << "copies share what was made";
    const auto unmade = SoundBank::Unmade();
    EXPECT_EQ(std::find(unmade.begin(), unmade.end(), beep), unmade.end());
}

TEST(SoundBankTest, ADeferredClipHoldsTheLengthItPromised) {
    // Six samples come back where 4 were promised: the last two are cut off, and 2 and -2 are held
    // to 1 and -1.
    const AudioClip longer = AudioClip::Deferred("x", 4, 8000, [] { return std::vector<float>{2, -2, 0.5f, 1, 1, 1}; });
    EXPECT_EQ(longer.Samples(), (std::vector<float>{1, -1, 0.5f, 1}));
    // One sample where 3 were promised is filled up with zeros, so the length given out earlier
    // stays true.
    const AudioClip shorter = AudioClip::Deferred("y", 3, 8000, [] { return std::vector<float>{0.25f}; });
    EXPECT_EQ(shorter.Samples(), (std::vector<float>{0.25f, 0, 0}));
    // An empty function gives silence of the promised length instead of an exception from calling
    // it.
    EXPECT_EQ(AudioClip::Deferred("z", 2, 8000, {}).Samples(), (std::vector<float>{0, 0}));
}

TEST(SoundBankTest, UnknownNamesGiveNothing) {
    AddTestRecipes();
    // Names match exactly, including case and spaces. A malformed number after the colon makes the
    // whole name unknown; it does not fall back to plain "beep".
    for (const char* name :
         {"", "Beep", "beep ", "beep:", "beep:x", "beep:-1", "beep:3:4", ":3", "nope", "nope:1"})
        EXPECT_EQ(SoundBank::Get(name), nullptr) << '"' << name << '"';
}

// Gives each test an empty folder for sound files and takes both the files and the bank's clips
// from them away afterwards.
class SoundFolderTest : public ::testing::Test {
protected:
    SoundFolderTest() {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("railmag-sounds-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~SoundFolderTest() override {
        // The bank outlasts the fixture, so a file called "beep" left loaded would hide the recipe
        // from later tests.
        SoundBank::UnloadFiles();
        fs::remove_all(folder);
    }
    void Write(const std::string& name, std::size_t samples) {
        AudioClip clip(name, std::vector<float>(samples, 0.25f), 8000);
        // A failed ASSERT here leaves Write alone; the calling test carries on.
        ASSERT_TRUE(clip.SaveWav((folder / (name + ".wav")).string()));
    }
    fs::path folder;
    std::vector<std::string> errors;
};

TEST_F(SoundFolderTest, FilesAddNamesAndReplaceEffectsOfTheSameName) {
    AddTestRecipes();
    Write("horn", 800);
    Write("beep", 400);
    // Not a .wav, so it must be passed over without an error and without adding a name.
    std::ofstream(folder / "notes.txt") << "not a sound";
    ASSERT_TRUE(SoundBank::LoadFolder(folder.string(), errors));
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(SoundBank::Get("horn"), nullptr);
    // 800 samples at the 8000 per second used by Write make 0.1 s.
    EXPECT_DOUBLE_EQ(SoundBank::Get("horn")->Length(), 0.1);
    EXPECT_EQ(SoundBank::Get("beep")->SampleCount(), 400u);  // the file, not the synthesised beep
    EXPECT_EQ(SoundBank::Get("notes"), nullptr);

    SoundBank::UnloadFiles();
    EXPECT_EQ(SoundBank::Get("horn"), nullptr);
    // The recipe was hidden, not lost: once the files are unloaded, "beep" is synthesised again.
    EXPECT_NE(SoundBank::Get("beep")->SampleCount(), 400u);
}

TEST_F(SoundFolderTest, ABadFileRefusesTheWholeFolder) {
    // A good file among the bad ones, to show that it is not loaded on its own.
    Write("horn", 800);
    std::ofstream(folder / "broken.wav") << "RIFF....WAVEjunk";
    Write("empty", 0);
    EXPECT_FALSE(SoundBank::LoadFolder(folder.string(), errors));
    // Both bad files are reported in one go, so loading does not give up at the first.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken.wav"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("empty.wav: the file holds no samples"), std::string::npos)
        << errors[1];
    EXPECT_EQ(SoundBank::Get("horn"), nullptr);

    // Emptied so that the count below covers the second call alone.
    errors.clear();
    EXPECT_FALSE(SoundBank::LoadFolder((folder / "missing").string(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing: not a folder"), std::string::npos) << errors[0];
}

// Sets source fields through the type registry, as content files do, and turns the errors into
// text that can be compared whole.
class AudioContentTest : public test::EngineTest {
protected:
    AudioContentTest() { RegisterAudioTypes(registry); }
    // Reads JSON into FIELD of SOURCE; the errors as "<pointer>: <message>" lines.
    std::string Read(AudioSource& source, const char* field, const Json& value) {
        const TypeInfo* type = registry.Find("AudioSource");
        const FieldInfo* info = type ? registry.FindField(*type, field) : nullptr;
        if (!info) return "no field";
        ReadContext ctx(registry, "content/scenes/level1.json");
        // Kept in a named local so that it lives through the read below, where errors then carry
        // the field as "/clip".
        auto at = ctx.At(field);
        info->read(source, value, ctx);
        std::string out;
        // Every error ends in a newline, so an empty string means the value was accepted.
        for (const ContentError& e : ctx.errors()) out += e.pointer + ": " + e.message + "\n";
        return out;
    }
    TypeRegistry registry;
};

TEST_F(AudioContentTest, ClipsAreNamedBySoundAndRefusedWhenUnknown) {
    AudioSource& source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    EXPECT_EQ(Read(source, "clip", "pickup"), "");
    EXPECT_EQ(source.clip(), SoundBank::Get("pickup"));
    const FieldInfo* clipField = registry.FindField(*registry.Find("AudioSource"), "clip");
    // Writing gives back the name that was read, so the field survives a round trip through
    // content.
    EXPECT_EQ(clipField->write(source, registry), Json("pickup"));

    const std::string unknown = Read(source, "clip", "pickups");
    // Other tests of this program may have added sounds of their own ("beep") before this one.
    EXPECT_NE(unknown.find("/clip: no sound is called \"pickups\" (known: "), std::string::npos) << unknown;
    EXPECT_NE(unknown.find(" catch, chain,"), std::string::npos) << unknown;
    EXPECT_EQ(Read(source, "clip", 3),
              "/clip: expected the name of a sound (\"shot\") or null, got 3\n");
    EXPECT_EQ(source.clip(), SoundBank::Get("pickup"));  // a refused value changes nothing

    // Null is a valid value that takes the clip away, unlike an unknown name, which is an error
    // and leaves the clip alone.
    EXPECT_EQ(Read(source, "clip", nullptr), "");
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_EQ(Read(source, "volume", 0.5), "");
    EXPECT_EQ(Read(source, "loop", true), "");
    EXPECT_FLOAT_EQ(source.volume(), 0.5f);
    EXPECT_TRUE(source.loop());
}

}  // namespace
}  // namespace rm
