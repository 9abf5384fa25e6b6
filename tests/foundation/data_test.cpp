/*
 * Checks the starting values that Data::InitializePreferences writes to the player preferences,
 * and when it leaves an existing store alone. The fixture opens PlayerPrefs on a file and prepares
 * three upgrades and a start money of 250; a test then sets some keys, calls Initialize and reads
 * the keys back. The stored "Version" alone decides whether anything is written, so many tests
 * differ only in that key. The last tests cover the range of a stored level and the texts of the
 * keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "foundation/data.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_extensions.h"
#include "platform/prefs/prefs_test_support.h"

namespace {

using rm::PlayerPrefs;
using rm::PrefsExtensions;
using rm::Ref;

class InitializePreferencesTest : public rm::test::PrefsTest {
protected:
    InitializePreferencesTest() {
        PlayerPrefs::Open(dir.File("prefs.json"));
        money.Value = 250.f;
        for (const char* name : {"FireRate", "Range", "Capacity"}) {
            auto& u = owned.emplace_back(std::make_unique<UpgradeVariable>());
            u->UpgradeName = name;
        }
        // The references point at the upgrades themselves, which stay put on the heap however the
        // owning vector grows.
        for (auto& u : owned) upgrades.emplace_back(u.get());
    }
    // Runs before the base class is destroyed, so the store is closed while dir still exists.
    ~InitializePreferencesTest() override { PlayerPrefs::Close(); }

    // Calling this twice in one test stands for a second start of the game on the same store.
    void Initialize() { Data::InitializePreferences(upgrades, Ref<FloatVariable>(&money)); }

    FloatVariable money;
    std::vector<std::unique_ptr<UpgradeVariable>> owned;
    std::vector<Ref<UpgradeVariable>> upgrades;
};

TEST_F(InitializePreferencesTest, FirstRunWritesEveryValueAndSaves) {
    Initialize();
    // The fallback -1 is a value the setup does not write, so a missing key cannot pass for a
    // stored 0 here or below.
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency", -1), 250.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SessionCurrency", -1), 0.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("HighscoreZPos", -1), 0.f);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialPlayed", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Vibration"), "Enabled");
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "Enabled");
    EXPECT_EQ(PlayerPrefs::GetFloat("HighestScore", -1), 0.f);
    EXPECT_EQ(PlayerPrefs::GetInt("FireRateLevel", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RangeLevel", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CapacityLevel", -1), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("AppTrackingTransparencyShown"));
    // The fallback is true, so false can only come from the stored value.
    EXPECT_FALSE(PrefsExtensions::GetBool("AppTrackingTransparencyShown", true));
    EXPECT_EQ(PlayerPrefs::GetFloat("Version", -1), 1.f);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentCharacter"));
    // Ten fixed keys and one level key for each of the three upgrades make 13; a key added to the
    // setup changes this count.
    EXPECT_EQ(PlayerPrefs::Store().Count(), 13u);

    // Saved: once written, a fresh store on the same file reads the values back.
    PlayerPrefs::Flush();
    // A second store reads the file itself, so these values do not come from the memory of the
    // open one.
    rm::PreferenceStore reread(dir.File("prefs.json"));
    EXPECT_EQ(reread.GetFloat("TotalCurrency"), 250.f);
    EXPECT_EQ(reread.GetFloat("Version"), 1.f);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(InitializePreferencesTest, InitialisedStoreIsNotTouchedAgain) {
    Initialize();
    PlayerPrefs::SetFloat("TotalCurrency", 990.f);
    PlayerPrefs::SetInt("Level", 7);
    PlayerPrefs::SetString("Vibration", "Disabled");
    // With the start money changed as well, a second write would show up as 5 in place of 990.
    money.Value = 5.f;
    Initialize();
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency"), 990.f);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("Vibration"), "Disabled");
}

TEST_F(InitializePreferencesTest, VersionOneWithOtherKeysMissingIsLeftAlone) {
    PlayerPrefs::SetFloat("Version", 1.f);
    Initialize();
    // Still only "Version": the setup does not fill in single missing keys once the version is
    // current.
    EXPECT_EQ(PlayerPrefs::Store().Count(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);  // each reader's default applies
    EXPECT_EQ(PlayerPrefs::GetInt("FireRateLevel", 1), 1);
}

TEST_F(InitializePreferencesTest, RunsAgainAfterDeleteAllAndRestoresTheStartMoney) {
    Initialize();
    PlayerPrefs::SetFloat("TotalCurrency", 4000.f);
    PlayerPrefs::SetInt("RangeLevel", 6);
    // This removes "Version" too, which is what makes the next call a first run.
    PlayerPrefs::DeleteAll();
    Initialize();
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency"), 250.f);
    EXPECT_EQ(PlayerPrefs::GetInt("RangeLevel"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("Version"), 1.f);
}

TEST_F(InitializePreferencesTest, OlderVersionIsInitialisedAgain) {
    // 0.5 is below the current 1, so every starting value is written again and the stored 10 gives
    // way to 250.
    PlayerPrefs::SetFloat("Version", 0.5f);
    PlayerPrefs::SetFloat("TotalCurrency", 10.f);
    Initialize();
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency"), 250.f);
}

// A "Version" of the wrong type is a damaged key, not a first run: the progress stays. One held
// as the int 1 (a hand-edited file) reads as the float 1 and is current.
TEST_F(InitializePreferencesTest, VersionOfAnotherTypeKeepsTheProgress) {
    const std::function<void()> versions[] = {
        [] { PlayerPrefs::SetInt("Version", 1); },
        [] { PlayerPrefs::SetString("Version", "1.0"); },
    };
    for (const auto& setVersion : versions) {
        // Each form of "Version" starts from an empty store, so nothing carries over from the one
        // before.
        PlayerPrefs::DeleteAll();
        setVersion();
        PlayerPrefs::SetInt("Level", 6);
        PlayerPrefs::SetInt("TotalCurrency", 900);  // an int where a float belongs reads as 900
        Initialize();
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 6);
        EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency"), 900.f);
        // The setup would have written "Vibration", so its absence shows that nothing was written
        // at all.
        EXPECT_FALSE(PlayerPrefs::HasKey("Vibration"));
    }
}

TEST_F(InitializePreferencesTest, MissingAssetsAreReportedNotFollowed) {
    // Index 1 is "Range", the second name in the fixture's list.
    upgrades[1].reset();  // an unset upgrade reference is skipped
    Data::InitializePreferences(upgrades, Ref<FloatVariable>());
    // Without a money asset the currency starts at 0 and the rest is still written. The single
    // error below is for the money; the skipped upgrade logs none.
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency", -1), 0.f);
    EXPECT_EQ(PlayerPrefs::GetInt("FireRateLevel"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("RangeLevel"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("totalCurrency"));
}

TEST_F(InitializePreferencesTest, StoredLevelsStayInARangeTheirSumsCannotOverflow) {
    // Row: what "Level" holds (none: missing), what the game reads.
    const std::pair<std::optional<int>, int> rows[] = {
        {std::nullopt, 1}, {7, 7}, {0, 1}, {-5, 1},
        {std::numeric_limits<int>::min(), 1},
        {std::numeric_limits<int>::max(), Data::kMaxStoredLevel},
    };
    // A missing level reads as 1, and a stored one is held between 1 and kMaxStoredLevel: -5 gives
    // 1, 7 stays 7, and the largest int comes down to the upper limit.
    for (const auto& [stored, read] : rows) {
        PlayerPrefs::DeleteAll();
        if (stored) PlayerPrefs::SetInt("Level", *stored);
        EXPECT_EQ(Data::StoredLevel("Level"), read) << (stored ? *stored : -1);
    }
}

TEST(DataTable, KeysAreTheStoredTexts) {
    EXPECT_EQ(Data::Level, "Level");
    EXPECT_EQ(Data::pointNameInPreferences, "");
    EXPECT_EQ(Data::AppTrackingTransparencyShown, "AppTrackingTransparencyShown");
    EXPECT_EQ(Data::TutorialPlayed, "TutorialPlayed");
    // A search from position 0 backwards can match only at the very start, so this tests the
    // prefix and leaves the rest of the text open.
    EXPECT_EQ(Data::QuorlURL.rfind("instagram://user?username=", 0), 0u);
    UpgradeVariable u;
    u.UpgradeName = "FireRate";
    EXPECT_EQ(u.LevelKey(), "FireRateLevel");
}

}  // namespace
