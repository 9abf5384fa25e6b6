// Every build keeps its progress in a store of its own inside one data directory: the main game
// in the store file it has always had, each mode beside it, and a replay, a restart or a fresh
// bot store of one build never touches another's.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/common/builds.h"
#include "app/common/game_modes.h"
#include "app/common/run_options.h"
#include "app/common/session_recording.h"
#include "app/common/session_setup.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/store_file.h"
#include "platform/prefs/store_format.h"
#include "platform/services/analytics_sdk.h"

namespace rm::app {
namespace {

namespace fs = std::filesystem;

// The main game and every mode: the builds a player keeps progress in.
std::vector<std::string> PlayedBuilds() {
    std::vector<std::string> builds{kContentBuild};
    for (const GameMode& m : GameModes()) builds.push_back(m.name);
    return builds;
}

class StorePerBuildTest : public ::testing::Test {
protected:
    StorePerBuildTest() {
        Log::SetEcho(false);
        std::string pattern = (fs::temp_directory_path() / "railmag-stores-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        dir_ = pattern;
    }
    ~StorePerBuildTest() override {
        PlayerPrefs::Close();
        AnalyticsSdk::Disable();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        Log::SetEcho(true);
    }
    // Opens BUILD's store in the shared data directory, as a run of that build does.
    void Open(const std::string& build) {
        RunOptions run;
        run.build = build;
        run.dataDir = dir_.string();
        run.analytics = false;
        ASSERT_NE(PrepareRun(run), "");
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(StorePerBuildTest, EachBuildReadsAndWritesOnlyItsOwnStore) {
    // The main game's store as an earlier release left it: the update must read it as it is.
    store_format::Values before;
    before["Version"] = 1.f;
    before["Level"] = 7;
    before["TotalCurrency"] = 345.f;
    before["FireRateLevel"] = 3;
    std::string error;
    ASSERT_TRUE(store_file::WriteAtomically((dir_ / "prefs.json").string(), store_format::Encode(before), error))
        << error;

    const std::vector<std::string> builds = PlayedBuilds();
    ASSERT_EQ(builds.size(), 6u);
    for (std::size_t i = 0; i < builds.size(); ++i) {
        SCOPED_TRACE(builds[i]);
        Open(builds[i]);
        // Only the main game finds progress: a mode starts from nothing, whatever else is there.
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), i == 0 ? 7 : -1);
        EXPECT_EQ(PlayerPrefs::HasKey("TotalCurrency"), i == 0);
        EXPECT_EQ(PlayerPrefs::HasKey("HighscoreZPos"), false);
        PlayerPrefs::SetInt("Level", 10 + static_cast<int>(i));
        PlayerPrefs::SetFloat("HighscoreZPos", 1.5f * static_cast<float>(i));
        PlayerPrefs::SetInt("FireRateLevel", 20 + static_cast<int>(i));
        EXPECT_TRUE(PlayerPrefs::Close());
    }

    std::set<std::string> expected{"prefs.json"};
    for (std::size_t i = 1; i < builds.size(); ++i) expected.insert("prefs-" + builds[i] + ".json");
    EXPECT_EQ(Files(), expected);
    // The main game's file keeps its name and format, and what it held besides the new values.
    std::string text, why;
    ASSERT_EQ(store_file::ReadWhole((dir_ / "prefs.json").string(), text, why), store_file::ReadResult::Read);
    store_format::Values main;
    ASSERT_TRUE(store_format::Decode(text, main, error)) << error;
    EXPECT_EQ(std::get<float>(main.at("TotalCurrency")), 345.f);
    EXPECT_EQ(std::get<int>(main.at("Level")), 10);

    // RESTART on one build's developer page deletes every key of that build's store only.
    Open("runner_gate");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Flush();
    EXPECT_TRUE(PlayerPrefs::Close());
    for (std::size_t i = 0; i < builds.size(); ++i) {
        SCOPED_TRACE(builds[i]);
        Open(builds[i]);
        if (builds[i] == "runner_gate") {
            EXPECT_EQ(PlayerPrefs::Store().Count(), 0u);
        } else {
            EXPECT_EQ(PlayerPrefs::GetInt("Level"), 10 + static_cast<int>(i));
            EXPECT_EQ(PlayerPrefs::GetFloat("HighscoreZPos"), 1.5f * static_cast<float>(i));
            EXPECT_EQ(PlayerPrefs::GetInt("FireRateLevel"), 20 + static_cast<int>(i));
        }
        PlayerPrefs::Close();
    }
}

// A replay writes the recorded build's store, so a data directory holding another build's progress
// is no obstacle and keeps that progress; one holding the same build's store is refused.
TEST_F(StorePerBuildTest, AReplayStartsFromTheRecordedBuildsOwnStore) {
    for (const std::string& build : PlayedBuilds()) {
        SCOPED_TRACE(build);
        const fs::path data = dir_ / build;
        fs::create_directories(data);
        const std::string other = build == kContentBuild ? "merge_gate" : kContentBuild;
        store_format::Values kept;
        kept["Level"] = 9;
        std::string error;
        ASSERT_TRUE(store_file::WriteAtomically((data / StoreFileOf(other)).string(), store_format::Encode(kept), error));

        SessionRecording recording;
        recording.build = build;
        recording.store["Level"] = 4;
        RunOptions run;
        run.dataDir = data.string();
        ASSERT_TRUE(PrepareReplayData(recording, run, error)) << error;
        ASSERT_NE(PrepareRun(run), "");
        EXPECT_EQ(PlayerPrefs::Store().Path(), (data / StoreFileOf(build)).string());
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
        PlayerPrefs::Close();

        RunOptions again;
        again.dataDir = data.string();
        EXPECT_FALSE(PrepareReplayData(recording, again, error));
        EXPECT_NE(error.find(StoreFileOf(build)), std::string::npos) << error;
        std::string text, why;
        ASSERT_EQ(store_file::ReadWhole((data / StoreFileOf(other)).string(), text, why), store_file::ReadResult::Read);
        EXPECT_EQ(text, store_format::Encode(kept));
    }
}

}  // namespace
}  // namespace rm::app
