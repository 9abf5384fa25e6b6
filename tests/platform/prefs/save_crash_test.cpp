/*
 * Kills a child process that saves in a tight loop, then opens the file in the parent and checks
 * that it holds exactly one complete save. Fill puts one number under every key and AllKeysCarry
 * looks for that number, so parts of two saves cannot pass as one. Each child counts on from the
 * value on disk, which lets the parent also check that the counter never falls.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/prefs/preference_store.h"
#include "prefs_test_support.h"

namespace rm::test {
namespace {

constexpr int kOtherKeys = 50;

// Every key carries I, in all three types, so a file mixing two saves shows at once.
void Fill(PreferenceStore& store, int i) {
    store.SetInt("Counter", i);
    for (int k = 0; k < kOtherKeys; ++k) {
        const std::string key = "Key" + std::to_string(k);
        switch (k % 3) {
            case 0: store.SetInt(key, i); break;
            case 1: store.SetFloat(key, static_cast<float>(i)); break;
            default: store.SetString(key, std::to_string(i)); break;
        }
    }
}

::testing::AssertionResult AllKeysCarry(const PreferenceStore& store, int i) {
    // Counter is the extra key, so 51 are expected. The loop below looks up only known names and
    // would miss a surplus key.
    if (store.Count() != kOtherKeys + 1u)
        return ::testing::AssertionFailure() << store.Count() << " keys";
    for (int k = 0; k < kOtherKeys; ++k) {
        const std::string key = "Key" + std::to_string(k);
        // The -1 defaults make a missing number fail, because the caller has already ruled out a
        // negative i.
        const bool same = k % 3 == 0   ? store.GetInt(key, -1) == i
                          : k % 3 == 1 ? store.GetFloat(key, -1.f) == static_cast<float>(i)
                                       : store.GetString(key) == std::to_string(i);
        if (!same) return ::testing::AssertionFailure() << key << " does not carry " << i;
    }
    return ::testing::AssertionSuccess();
}

// A process killed at any moment of a save leaves the old file or the new one, never a mix.
TEST_F(PrefsTest, SaveKilledAtRandomMomentsLeavesAWholeFile) {
    const std::string path = dir.File("prefs.json");
    {
        // Save 0 must be on disk before the first fork, so that a child killed before finishing
        // any save still leaves a file to check.
        PreferenceStore store(path);
        Fill(store, 0);
        ASSERT_TRUE(store.Save());
    }
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> delayUs(0, 20000);
    int last = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            alarm(30);  // never outlive a parent that died before killing us
            PreferenceStore store(path);
            // The loop has no exit, so the child cannot return into the test runner it was forked
            // with; only a signal ends it.
            for (int i = store.GetInt("Counter");;) {
                Fill(store, ++i);
                store.Save();
            }
        }
        const int delay = delayUs(rng);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting also reaps the child, so its pid no longer runs and the open below can remove a
        // temporary file it left.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own";

        log.Clear();
        const PreferenceStore store(path);
        ASSERT_EQ(log.ErrorCount(), 0) << "round " << round << " after " << delay << " us\n" << Dump(log);
        const int i = store.GetInt("Counter", -1);
        // Equal to last is fine: the child may die before its first save is complete.
        ASSERT_GE(i, last) << "round " << round << ": the file went back in time";
        ASSERT_TRUE(AllKeysCarry(store, i)) << "round " << round << " after " << delay << " us";
        last = i;
    }
    EXPECT_GT(last, 0) << "no child ever finished a save";
    for (const std::string& name : dir.Entries())
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
}

}  // namespace
}  // namespace rm::test
