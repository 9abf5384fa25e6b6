#include "platform/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "prefs_test_support.h"

namespace rm::test {
namespace {

class PlayerPrefsTest : public PrefsTest {
protected:
    ~PlayerPrefsTest() override { PlayerPrefs::Close(); }
};

TEST_F(PlayerPrefsTest, CloseSavesAndOpenReloads) {
    const std::string path = dir.File("prefs.json");
    PlayerPrefs::Open(path);
    EXPECT_TRUE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Store().Path(), path);
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("TotalCurrency", 12.5f);
    PlayerPrefs::SetString("Sound", "Enabled");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    PlayerPrefs::Open(path);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("TotalCurrency"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "Enabled");
    EXPECT_TRUE(PlayerPrefs::HasKey("Sound"));
    PlayerPrefs::DeleteKey("Sound");
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
}

TEST_F(PlayerPrefsTest, OpeningAnotherFileSavesTheFirst) {
    PlayerPrefs::Open(dir.File("a.json"));
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::Open(dir.File("b.json"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    EXPECT_EQ(PreferenceStore(dir.File("a.json")).GetInt("Level"), 3);
}

TEST_F(PlayerPrefsTest, SaveAsksFlushWritesAndCloseReportsFailedSaves) {
    const std::string path = dir.File("prefs.json");
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("Level", 4);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("Level", 5);
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(PreferenceStore(path).GetInt("Level"), 5);  // on disk when Flush returns
    EXPECT_TRUE(PlayerPrefs::Close());

    // A store whose saves fail makes Close() say so, after one error line.
    WriteText(dir.File("blocker"), "");
    PlayerPrefs::Open(dir.File("blocker/prefs.json"));
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::SetInt("Level", i);
        PlayerPrefs::Save();
        PlayerPrefs::Flush();
    }
    EXPECT_FALSE(PlayerPrefs::Close());
    EXPECT_EQ(log.ErrorCount(), 1) << Dump(log);
}

TEST_F(PlayerPrefsTest, WithNoneOpenAnInMemoryStoreStandsIn) {
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("Level", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::Store().Path(), "");
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);

    // Closing drops it: nothing carries over into the next run of code.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
}

}  // namespace
}  // namespace rm::test
