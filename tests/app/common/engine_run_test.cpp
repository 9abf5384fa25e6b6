// A run's engine goes before its store closes, however the run ends: what the scene's last
// readers store as they go (a panel writing its counter out) is in the file afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/common/engine_run.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {
namespace {

namespace fs = std::filesystem;

class LastWord : public Behaviour {
    RM_COMPONENT(LastWord)
public:
    void OnDestroy() override { PlayerPrefs::SetInt("lastWord", 7); }
};

class EngineRunTest : public ::testing::Test {
protected:
    EngineRunTest() {
        Log::SetEcho(false);
        std::string pattern = (fs::temp_directory_path() / "railmag-engine-run-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        store_ = fs::path(pattern) / "prefs.json";
    }
    ~EngineRunTest() override {
        PlayerPrefs::Close();
        std::error_code ec;
        fs::remove_all(store_.parent_path(), ec);
        Log::SetEcho(true);
    }
    int StoredWord() {
        PlayerPrefs::Open(store_.string());
        const int word = PlayerPrefs::GetInt("lastWord", 0);
        PlayerPrefs::Close();
        return word;
    }
    fs::path store_;
};

TEST_F(EngineRunTest, TheSceneStoresItsLastWordsBeforeTheStoreClosesWhetherTheRunFinishesOrIsCutShort) {
    for (const bool finished : {true, false}) {
        PlayerPrefs::Open(store_.string());
        PlayerPrefs::DeleteAll();
        {
            EngineRun run("test");
            GameObject::Create("Counter")->AddComponent<LastWord>();
            if (finished) {
                EXPECT_EQ(run.Finish(1), 1);  // the run's own code when the save succeeds
            }
        }
        EXPECT_FALSE(PlayerPrefs::IsOpen()) << finished;
        EXPECT_EQ(StoredWord(), 7) << finished;
    }
}

}  // namespace
}  // namespace rm::app
