/*
 * Checks how Quorl turns vibration calls into haptic feedback, how the stored Vibration setting
 * gates them, and how the once-per-second routine starts, is replaced and ends. The fixture stores
 * Enabled and registers a Host component to run that routine. Its destructor resets the backend,
 * the host and vibrateBool, because these are static and would carry over into the next test.
 * Results are read from the desktop backend's records, or from a PlainVibrator set in its place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/quorl.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/haptics.h"
#include "support/engine_fixture.h"

namespace {

using QuorlSDK::Quorl;
using QuorlSDK::VibrationState;
using rm::HapticRecord;
using rm::HapticType;

/// A device without presets, to see the fallback buzz lengths.
class PlainVibrator : public rm::HapticsBackend {
public:
    void Initialize() override {}
    // Answering false sends Quorl to Vibrate with a length in milliseconds. Play still counts its
    // calls, so a test can show that no preset slipped through.
    bool SupportsPresets() const override { return false; }
    void Play(HapticType) override { ++presets; }
    void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
    int presets = 0;
    std::vector<int> buzzes;
};

// Adds nothing of its own: it is the component the repeating routine runs on, and the routine ends
// when its object is destroyed.
class Host : public rm::Behaviour {
    RM_COMPONENT(Host)
};

class QuorlTest : public rm::test::EngineTest {
protected:
    QuorlTest() {
        // With a null backend, feedback lands in the records of Haptics::Desktop(), which Felt
        // counts.
        rm::Haptics::SetBackend(nullptr);
        rm::PlayerPrefs::DeleteAll();
        rm::PlayerPrefs::SetString("Vibration", "Enabled");
        Quorl::SetRoutineHost(&rm::GameObject::Create("GameController")->AddComponent<Host>());
    }
    ~QuorlTest() override {
        // Destroying the host does not clear this flag, so it has to be lowered by hand.
        Quorl::vibrateBool = false;
        Quorl::SetRoutineHost(nullptr);
        rm::PlayerPrefs::DeleteAll();
        rm::Haptics::SetBackend(nullptr);
    }
    static std::size_t Felt() { return rm::Haptics::Desktop()->Records().size(); }
    static HapticRecord Preset(HapticType t) { return {HapticRecord::Kind::Preset, t, 0}; }
};

TEST_F(QuorlTest, EachStrengthPlaysItsPreset) {
    Quorl::VibrateSoft();
    Quorl::VibrateMedium();
    Quorl::VibrateHard();
    Quorl::VibrateThreeTimes();
    Quorl::VibrateAType(HapticType::Success);
    const std::deque<HapticRecord> expected{
        Preset(HapticType::SoftImpact), Preset(HapticType::MediumImpact),
        Preset(HapticType::HeavyImpact), Preset(HapticType::Failure), Preset(HapticType::Success)};
    EXPECT_EQ(rm::Haptics::Desktop()->Records(), expected);
}

TEST_F(QuorlTest, WithoutPresetsEachStrengthBuzzesForItsLength) {
    auto plain = std::make_shared<PlainVibrator>();
    rm::Haptics::SetBackend(plain);
    Quorl::VibrateSoft();
    Quorl::VibrateMedium();
    Quorl::VibrateHard();
    Quorl::VibrateThreeTimes();
    Quorl::VibrateAType(HapticType::Warning);
    EXPECT_EQ(plain->presets, 0);
    // Five calls give five buzzes in call order: VibrateThreeTimes asks for one buzz of 100, and
    // the typed call uses the default length.
    EXPECT_EQ(plain->buzzes, (std::vector<int>{50, 100, 100, 100, Quorl::kDefaultVibrationMs}));
}

// Only the exact stored text "Enabled" lets feedback through; a missing key is off.
TEST_F(QuorlTest, AnySettingButEnabledSilencesEveryOperation) {
    // The null entry stands for a missing key. It is cast because a bare nullptr would keep the
    // list from having one element type.
    for (const char* setting : {"Disabled", "", "enabled", static_cast<const char*>(nullptr)}) {
        if (setting) rm::PlayerPrefs::SetString("Vibration", setting);
        else rm::PlayerPrefs::DeleteKey("Vibration");
        Quorl::VibrateSoft();
        Quorl::VibrateMedium();
        Quorl::VibrateHard();
        Quorl::VibrateThreeTimes();
        Quorl::VibrateAType(HapticType::Selection);
        // Records add up over the rounds, so a buzz let through by an earlier setting would also
        // fail the later ones.
        EXPECT_EQ(Felt(), 0u) << (setting ? setting : "(missing)");
    }
}

TEST_F(QuorlTest, RepeatingVibrationBuzzesNowAndOncePerSecond) {
    Quorl::VibrationPerSecond(true, VibrationState::Medium);
    EXPECT_EQ(Felt(), 1u);  // the routine runs up to its first wait at once
    // Ticks fall at 1 and 2 seconds, which with the immediate buzz makes 3. Ending at 2.5 keeps
    // the count well away from a tick.
    engine.RunFor(2.5);
    EXPECT_EQ(Felt(), 3u);
    for (const HapticRecord& r : rm::Haptics::Desktop()->Records())
        EXPECT_EQ(r, Preset(HapticType::MediumImpact));
    Quorl::vibrateBool = false;  // from anywhere: ends at the next step
    engine.RunFor(3);
    EXPECT_EQ(Felt(), 3u);
}

TEST_F(QuorlTest, SecondCallReplacesTheFirstRoutineWithItsStrength) {
    Quorl::VibrationPerSecond(true, VibrationState::Soft);
    Quorl::VibrationPerSecond(true, VibrationState::Hard);
    // Drops the immediate buzz of both calls, leaving only the ticks at 1 and 2 seconds. Two live
    // routines would record 4.
    rm::Haptics::Desktop()->ClearRecords();
    engine.RunFor(2.5);
    const auto& records = rm::Haptics::Desktop()->Records();
    ASSERT_EQ(records.size(), 2u);  // one routine: one buzz per second, not two
    EXPECT_EQ(records[0], Preset(HapticType::HeavyImpact));
    EXPECT_EQ(records[1], Preset(HapticType::HeavyImpact));
}

TEST_F(QuorlTest, StoppingEndsTheRepetitionInTheSameFrame) {
    Quorl::VibrationPerSecond(true);
    Quorl::VibrationPerSecond(false);
    EXPECT_FALSE(Quorl::vibrateBool);
    engine.RunFor(3);
    EXPECT_EQ(Felt(), 1u);  // only the first call's immediate buzz
}

TEST_F(QuorlTest, DisabledSettingKeepsTheRoutineTickingSilently) {
    rm::PlayerPrefs::SetString("Vibration", "Disabled");
    Quorl::VibrationPerSecond(true);
    // The ticks at 0, 1 and 2 seconds pass in silence. The one at 3 seconds falls into the next
    // RunFor, after the setting is back on, and gives the single record.
    engine.RunFor(2.5);
    EXPECT_EQ(Felt(), 0u);
    rm::PlayerPrefs::SetString("Vibration", "Enabled");  // turned on mid-way: the next tick buzzes
    engine.RunFor(1);
    EXPECT_EQ(Felt(), 1u);
}

TEST_F(QuorlTest, RepetitionEndsWithItsHost) {
    rm::GameObject* host = rm::GameObject::Find("GameController");
    Quorl::VibrationPerSecond(true);
    // Destroyed before a frame has run, so the buzz made inside the call above is the only one.
    rm::Destroy(host);
    engine.RunFor(3);
    EXPECT_EQ(Felt(), 1u);
    EXPECT_TRUE(Quorl::vibrateBool);  // keeps its last value for the next scene
    Quorl::VibrationPerSecond(true);  // no host now: reported, nothing started
    EXPECT_EQ(log.ErrorCount(), 1);
}

}  // namespace
