// The game's sound recipes, as content gets them from the sound bank.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "look/look.h"
#include "platform/audio/sound_bank.h"

namespace rm {
namespace {

const char* const kEffects[] = {"shot", "hit", "pickup", "click", "chain", "levelend", "catch", "gate", "upgrade"};

std::shared_ptr<const AudioClip> Effect(const std::string& name, uint32_t seed = 0) {
    look::RegisterLook();
    return SoundBank::Get(seed ? name + ":" + std::to_string(seed) : name);
}

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(GameSoundsTest, EveryEffectIsAShortAudibleClipWithHeadroom) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const std::shared_ptr<const AudioClip> clip = Effect(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_GT(clip->Length(), 0.01);
        EXPECT_LT(clip->Length(), 2.0);
        // Peak-normalised, so never silent and never at full scale.
        EXPECT_NEAR(Peak(*clip), 0.8f, 1e-4f);
        // Ends at silence: no click when the voice stops.
        EXPECT_LT(std::fabs(clip->Samples().back()), 1e-3f);
        // Loud for a meaningful part of the clip, not one spike.
        const auto loud = std::count_if(clip->Samples().begin(), clip->Samples().end(),
                                        [](float s) { return std::fabs(s) > 0.1f; });
        EXPECT_GT(loud, static_cast<long>(clip->SampleCount() / 20));
    }
}

TEST(GameSoundsTest, VariationIsRepeatableAndSmall) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        const AudioClip plain = *Effect(name);
        const AudioClip varied = *Effect(name, 12345);
        EXPECT_EQ(SoundBank::MakeEffect(name)->Samples(), plain.Samples());  // made afresh
        EXPECT_EQ(SoundBank::MakeEffect(std::string(name) + ":12345")->Samples(), varied.Samples());
        EXPECT_NE(varied.Samples(), plain.Samples());
        EXPECT_NE(Effect(name, 12346)->Samples(), varied.Samples());
        EXPECT_NEAR(varied.Length() / plain.Length(), 1.0, 0.06);
        EXPECT_NEAR(Peak(varied), 0.8f, 1e-4f);
    }
}

TEST(GameSoundsTest, UnknownNamesGiveNothing) {
    for (const char* name : {"", "Shot", "shot ", "explosion", "level_end"}) EXPECT_FALSE(Effect(name)) << name;
}

}  // namespace
}  // namespace rm
