/*
 * Checks the static PlayerPrefs front over one current PreferenceStore: opening a file, reading
 * and writing values, saving, and what Close reports. Values set after Open reach the file through
 * Flush, Close or the opening of another file. Where the file itself matters, a test reads it back
 * through a separate PreferenceStore or by opening it again. With no file open, calls go to a
 * store in memory.
 */
#include "platform/prefs/player_prefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "prefs_test_support.h"

namespace rm::test {
namespace {

class PlayerPrefsTest : public PrefsTest {
protected:
    // The open store is static and would carry over into the next test. Closing it here also
    // happens before the base fixture is torn down, since a derived destructor runs first.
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
    // 12.5 has an exact binary form, so comparing for equality is sound here.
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
    // A second store reads the file from disk, so the value can't come from anything PlayerPrefs
    // still holds in memory.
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
    // Each round changes the value, so there is something new to save each time. Five failed
    // rounds still log one error.
    for (int i = 0; i < 5; ++i) {
        PlayerPrefs::SetInt("Level", i);
        PlayerPrefs::Save();
        PlayerPrefs::Flush();
    }
    EXPECT_FALSE(PlayerPrefs::Close());
    EXPECT_EQ(log.ErrorCount(), 1) << Dump(log);
}

// Close() is true only when the run's progress is in the file: a store that could not be read
// played in memory, and what it held is gone as surely as after a failed save.
TEST_F(PlayerPrefsTest, CloseReportsAStoreThatCouldNotBeReadAsProgressNotSaved) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas capture anything.
        void (*make)(const std::string& path);
        bool saved;
    } const cases[] = {
        {"no file yet", [](const std::string&) {}, true},
        {"a good file", [](const std::string& p) { WriteText(p, R"({"format": "railmag-store", "version": 1, "values": {}})"); }, true},
        {"a damaged file, moved aside", [](const std::string& p) { WriteText(p, "{ not json"); }, true},
        {"a folder in its place, moved aside", [](const std::string& p) { std::filesystem::create_directories(p); }, true},
        {"a pipe in its place", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false},
    };
    int n = 0;
    // Each case gets its own file name, so nothing left by one case, such as a file moved aside,
    // affects the next.
    for (const Case& c : cases) {
        const std::string path = dir.File("store" + std::to_string(n++) + ".json");
        c.make(path);
        PlayerPrefs::Open(path);
        PlayerPrefs::SetInt("Level", 2);
        // Flush succeeds even for the pipe, whose store lives in memory only. Close alone tells
        // that case apart, so callers can't take a good Flush as proof that progress is on disk.
        EXPECT_TRUE(PlayerPrefs::Flush()) << c.what;
        EXPECT_EQ(PlayerPrefs::Close(), c.saved) << c.what;
    }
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
