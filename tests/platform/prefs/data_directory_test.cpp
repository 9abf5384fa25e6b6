/*
 * Checks how the folder for saved data is chosen, created and used to build file paths. Resolve
 * picks a path from the flag and the environment, Set creates a folder and makes it current, and
 * Get and File answer from the current one. The current folder is shared static state, so the
 * tests that read it call Set first.
 */
#include "platform/prefs/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "prefs_test_support.h"

namespace rm::test {
namespace {

// Sets (or unsets, for nullptr) an environment variable for one scope, then puts it back.
class ScopedEnv {
public:
    // Keeps the name as a bare pointer, so it must outlive this object; string literals do. The
    // old value is copied, because setenv may invalidate the text getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    // A copy would put the variable back a second time, perhaps over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

using DataDirectoryTest = PrefsTest;

TEST_F(DataDirectoryTest, ResolvesFlagThenEnvironmentThenXdgThenHome) {
    // nullptr: the variable is unset.
    struct Row { const char* flag; const char* railmag; const char* xdg; const char* home; const char* expected; };
    // A flag or RAILMAG_DATA_DIR path comes back exactly as given, while the XDG and home paths
    // gain the railmag folder and a closing slash, with no doubled slash when the base already
    // ends in one.
    const Row rows[] = {
        {"/flag", "/env", "/xdg", "/home/u", "/flag"},
        {"", "/env", "/xdg", "/home/u", "/env"},
        {"", "", "/xdg", "/home/u", "/xdg/railmag/"},       // empty counts as unset
        {"", nullptr, "/xdg/", "/home/u", "/xdg/railmag/"},
        {"", nullptr, "relative", "/home/u", "/home/u/.local/share/railmag/"},  // XDG wants absolute
        {"", nullptr, nullptr, "/home/u", "/home/u/.local/share/railmag/"},
        {"", nullptr, "", "/home/u/", "/home/u/.local/share/railmag/"},
    };
    for (const Row& r : rows) {
        ScopedEnv railmag("RAILMAG_DATA_DIR", r.railmag);
        ScopedEnv xdg("XDG_DATA_HOME", r.xdg);
        ScopedEnv home("HOME", r.home);
        EXPECT_EQ(DataDirectory::Resolve(r.flag), r.expected) << "flag \"" << r.flag << "\"";
    }
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);

    // With nothing at all to go on it still answers, and says why.
    ScopedEnv railmag("RAILMAG_DATA_DIR", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(DataDirectory::Resolve(""), "railmag-data/");
    EXPECT_EQ(log.ErrorCount(), 1) << Dump(log);
}

TEST_F(DataDirectoryTest, SetCreatesTheFolderAndFileJoinsPlainNames) {
    // Neither level exists beforehand, so Set has to create parents as well.
    const std::string folder = dir.File("save/data");
    ASSERT_TRUE(DataDirectory::Set(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(DataDirectory::Get(), folder + "/");
    EXPECT_EQ(DataDirectory::File(DataDirectory::kPrefsFileName), folder + "/prefs.json");
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
}

TEST_F(DataDirectoryTest, SetThatCannotCreateKeepsThePreviousFolder) {
    ASSERT_TRUE(DataDirectory::Set(dir.Path()));
    const std::string before = DataDirectory::Get();
    // A plain file where a parent folder is needed makes creation fail whatever the user's
    // permissions.
    WriteText(dir.File("blocker"), "");
    EXPECT_FALSE(DataDirectory::Set(dir.File("blocker/data")));
    ASSERT_EQ(log.ErrorCount(), 1) << Dump(log);
    EXPECT_TRUE(log.Contains(dir.File("blocker/data"))) << Dump(log);
    EXPECT_EQ(DataDirectory::Get(), before);
}

TEST_F(DataDirectoryTest, FileRefusesNamesThatLeaveTheFolder) {
    ASSERT_TRUE(DataDirectory::Set(dir.Path()));
    // The last name holds no separator and is refused all the same, so two dots within a name are
    // enough.
    for (const char* name : {"", ".", "..", "../prefs.json", "sub/prefs.json", "/etc/passwd", "a..b"}) {
        // Cleared for each name so that the count of 1 belongs to that name alone.
        log.Clear();
        EXPECT_EQ(DataDirectory::File(name), "") << name;
        EXPECT_EQ(log.ErrorCount(), 1) << name;
    }
}

}  // namespace
}  // namespace rm::test
