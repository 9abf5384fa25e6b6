// A recorded session replayed headless: the bot's Level 1 and a small scene that hears pauses and
// screen changes end in the recorded state, and a replay that departs says where and in what.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/common/content_setup.h"
#include "app/common/engine_setup.h"
#include "app/common/session_player.h"
#include "app/common/session_recorder.h"
#include "app/common/session_setup.h"
#include "platform/content/scene_loader.h"
#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/analytics_sdk.h"
#include "platform/ui/ui_system.h"
#include "support/source_dir.h"

namespace rm::app {
namespace {

namespace fs = std::filesystem;

// Returns the file's bytes unchanged. A file that cannot be opened gives an empty string and no
// failure, so callers that need content have to look for it.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Records a run, loads the recording and replays it in a new engine. Each run has a data folder of
// its own, so the stores and event logs they leave can be compared file by file.
class SessionReplayTest : public ::testing::Test {
protected:
    SessionReplayTest() {
        Log::SetEcho(false);
        std::string pattern = (fs::temp_directory_path() / "railmag-replay-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
        dir_ = pattern;
        content_.dir = rm::test::SourceDir() + "/content";
    }
    ~SessionReplayTest() override {
        // The store, the analytics and the screen are process-wide. They are let go before their
        // folder is deleted, and the next test starts from defaults.
        PlayerPrefs::Close();
        AnalyticsSdk::Disable();
        Screen::Reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        Log::SetEcho(true);
    }

    // The bot plays Level 1 from a fresh store into DIR_/recorded, recording into DIR_/level1.rec.
    StateSnapshot RecordBotLevel1() {
        std::string error;
        library_ = LoadContent(content_.dir, error);
        EXPECT_TRUE(library_) << error;
        RunOptions run;
        run.build = "game";
        run.dataDir = (dir_ / "recorded").string();
        EXPECT_NE(PrepareRun(run), "");
        // Comes after PrepareRun has set up the data folder and before recording starts, because
        // the recording's header carries the store's values that a replay begins from.
        PrepareBotStore(1, library_.get());
        StateSnapshot state;
        {
            Engine engine;
            InstallEngineSystems(engine);
            SessionOptions session;
            session.record = (dir_ / "level1.rec").string();
            // The recorder joins after the engine's systems and before the bot. It must be in
            // place before the first scene loads, so that the session is recorded from its first
            // frame.
            SessionRecorder* recorder = StartRecording(engine, session, run, content_, {}, "test");
            EXPECT_TRUE(recorder);
            Bot& bot = engine.AddSystem<Bot>();
            SceneManager::SetBuild(ContentBuildList(library_));
            SceneManager::LoadScene(0);
            BotOptions level1;
            level1.enabled = true;
            EXPECT_EQ(RunBotLevels(engine, bot, level1, [](const std::string&) {}), 0);
            // Writes the end line and returns the final state, so it needs the engine and its
            // scene still alive. The store is closed after that, before anyone reads its file.
            if (recorder) state = recorder->Finish(engine);
            PlayerPrefs::Close();
        }
        return state;
    }

    // Replays RECORDING as railmag-headless --replay does, in DIR_/replayed.
    ReplayResult Replay(const SessionRecording& recording, bool verify) {
        RunOptions run;
        // Counting up gives the first replay in a test "replayed1" and the next "replayed2", so a
        // second replay does not start from what the first one left.
        run.dataDir = (dir_ / ("replayed" + std::to_string(++replays_))).string();
        std::string error;
        // Lays out the recorded starting data in the new folder, so it has to come before
        // PrepareRun opens the run there.
        EXPECT_TRUE(PrepareReplayData(recording, run, error)) << error;
        EXPECT_NE(PrepareRun(run), "");
        ReplayResult result;
        {
            Engine engine;
            // The player goes in ahead of the engine's systems, while the recorder went in after
            // them. No bot is added: the input comes from the recording alone.
            SessionPlayer& player = engine.AddSystem<SessionPlayer>(recording, verify);
            InstallEngineSystems(engine);
            // The library is loaded by RecordBotLevel1, so a test has to record before it can
            // replay.
            SceneManager::SetBuild(ContentBuildList(library_));
            SceneManager::LoadScene(0);
            result = PlaySession(engine, player, recording);
            // The engine owns the player, so the count is copied out before both are destroyed at
            // the end of the block.
            checksPassed_ = player.checksPassed();
            PlayerPrefs::Close();
        }
        return result;
    }

    fs::path dir_;
    ContentOptions content_;
    std::shared_ptr<ContentLibrary> library_;
    int replays_ = 0;
    int checksPassed_ = 0;
};

TEST_F(SessionReplayTest, ABotLevelReplaysToTheRecordedStateAndStore) {
    const StateSnapshot recorded = RecordBotLevel1();
    // Two empty scenes would also have equal digests. This makes sure that a real level was
    // played.
    ASSERT_GT(recorded.objects, 100);
    std::string error;
    const auto recording = SessionRecording::Load((dir_ / "level1.rec").string(), error);
    ASSERT_TRUE(recording) << error;
    ASSERT_TRUE(recording->end);
    EXPECT_EQ(recording->end->digest, recorded.digest);

    const ReplayResult replay = Replay(*recording, true);
    EXPECT_EQ(replay.departure, "");
    EXPECT_EQ(replay.frames, static_cast<int64_t>(recording->frames.size()));
    EXPECT_EQ(replay.state.digest, recorded.digest);
    EXPECT_EQ(checksPassed_, static_cast<int>(recording->checks.size()));
    const std::string store = ReadText(dir_ / "recorded/prefs.json");
    // Shows that the recorded store was really written, as two unreadable files would compare
    // equal.
    EXPECT_NE(store.find("\"Level\""), std::string::npos);
    EXPECT_EQ(ReadText(dir_ / "replayed1/prefs.json"), store);
    EXPECT_EQ(ReadText(dir_ / "replayed1/analytics.jsonl"), ReadText(dir_ / "recorded/analytics.jsonl"));
}

TEST_F(SessionReplayTest, AReplayThatDepartsNamesTheFirstCheckAndTheObjectsThatDiffer) {
    RecordBotLevel1();
    std::string error;
    auto recording = SessionRecording::Load((dir_ / "level1.rec").string(), error);
    ASSERT_TRUE(recording) << error;
    // The test uses the checks at positions 2 and 3 and needs frames to follow them.
    ASSERT_GT(recording->checks.size(), 4u);

    // One frame's step a little longer than it ran: from there on the track is a hair ahead.
    const int64_t changed = recording->checks[2].frame + 5;
    // Frames are numbered from 1 and stored from 0, hence the minus one. The altered frame lies 5
    // past a check, so that check still matches and the next is the first that can fail.
    recording->frames[static_cast<std::size_t>(changed - 1)].step *= 1.5;
    const std::string next = std::to_string(recording->checks[3].frame);
    const std::string matched = std::to_string(recording->checks[2].frame);

    const ReplayResult verified = Replay(*recording, true);
    // The state is compared only at checks, so the difference surfaces at the next check and not
    // at the altered frame itself.
    EXPECT_EQ(verified.frames, recording->checks[3].frame) << "the replay stops where it departs";
    EXPECT_NE(verified.departure.find("replay: departs from the recording by frame " + next +
                                      " (the state still matched after frame " + matched + ")"),
              std::string::npos)
        << verified.departure;
    EXPECT_NE(verified.departure.find("Player"), std::string::npos) << verified.departure;

    // Without --verify it plays every frame (the level's end may well hide the difference).
    const ReplayResult plain = Replay(*recording, false);
    EXPECT_EQ(plain.departure, "");
    EXPECT_EQ(plain.frames, static_cast<int64_t>(recording->frames.size()));
}

// Moves along x by the screen's width whenever the app resumes, stands still while paused and
// steps along z at the Cancel key: its place tells whether each notice came in the frame it was
// recorded in.
class PauseWatcher : public Behaviour {
    RM_COMPONENT(PauseWatcher)
public:
    void OnApplicationPause(bool paused) override {
        paused_ = paused;
        // Uses the width at the moment of resuming. If a replay resumed before the resize it
        // should follow, the object would move by the old width and end elsewhere.
        if (!paused) transform().Translate({static_cast<float>(Screen::width()), 0, 0});
    }
    void Update() override {
        // Each axis keeps its own evidence: x the time spent unpaused, y the number of unpaused
        // frames with the button held.
        if (!paused_) transform().Translate({Time::deltaTime(), Input::GetMouseButton(0) ? 1.f : 0.f, 0});
        // Stands outside the pause test, and moves by the frame's number, so a key that arrives
        // one frame early or late leaves a different z.
        if (UISystem::GetKeyDown(UIKey::Cancel)) transform().Translate({0, 0, static_cast<float>(Time::frameCount())});
    }

private:
    bool paused_ = false;
};

TEST_F(SessionReplayTest, PausesScreenChangesAndKeysAreReplayedInTheFrameTheyCameIn) {
    // A scene built in code, so this test needs no content library.
    const BuildList build = {{"Watch", [](Scene& scene, std::string&) {
                                  scene.CreateObject("Watcher").AddComponent<PauseWatcher>();
                                  return true;
                              }}};
    const std::string path = (dir_ / "watch.rec").string();
    StateSnapshot recorded;
    PlayerPrefs::Open("");
    {
        Engine engine;
        InstallEngineSystems(engine);
        SessionRecorder& recorder = engine.AddSystem<SessionRecorder>();
        SessionRecording header;
        header.build = "watch";
        header.checkEvery = 4;
        std::string error;
        ASSERT_TRUE(recorder.Open(path, header, error)) << error;
        SceneManager::SetBuild(build);
        SceneManager::LoadScene(0);
        InputSystem& input = *engine.GetSystem<InputSystem>();
        for (int i = 1; i <= 30; ++i) {
            // As the window hands them over: before the frame's input settles.
            if (i == 6) recorder.NotePause(true), engine.SetApplicationPaused(true);
            // The recorder is not told of the resize and has to notice it by itself; pauses and
            // keys are handed to it. The resize also comes before the resume in the same frame, an
            // order the replay must keep.
            if (i == 9) Screen::SetSize(1080, 1920);
            if (i == 9) recorder.NotePause(false), engine.SetApplicationPaused(false);
            // Held from frame 12 until the release before frame 20, so eight frames see the button
            // down.
            if (i == 12) input.Press(10, 10);
            if (i == 20) input.Release();
            if (i == 15) {
                const KeyInput cancel{KeyInput::Kind::Key, "", UIKey::Cancel};
                // Noting a key only records it. The next line delivers it to the UI, so leaving
                // out either would make the run and its recording disagree.
                recorder.NoteKey(cancel);
                ApplyKeyInput(*engine.GetSystem<UISystem>(), cancel);
            }
            // Steps grow from 0.0107 to 0.031 s, so no two frames are alike and a pause moved by
            // one frame would change x.
            engine.Step(0.01 + i * 0.0007);
        }
        recorded = recorder.Finish(engine);
    }
    // Puts the screen back to its default, so the width of 1080 at the end can only come from the
    // replayed event.
    Screen::Reset();
    std::string error;
    const auto recording = SessionRecording::Load(path, error);
    ASSERT_TRUE(recording) << error;
    // Pause before frame 6, resize and resume before frame 9, and Cancel before frame 15.
    ASSERT_EQ(recording->events.size(), 4u);
    EXPECT_EQ(recording->events[3].kind, SessionEvent::Kind::Key);
    EXPECT_EQ(recording->events[3].beforeFrame, 15);
    EXPECT_EQ(recording->events[1].kind, SessionEvent::Kind::Screen) << "the resize came before the resume";
    EXPECT_EQ(recording->events[1].beforeFrame, 9);

    ReplayResult replay;
    {
        Engine engine;
        SessionPlayer& player = engine.AddSystem<SessionPlayer>(*recording, true);
        InstallEngineSystems(engine);
        SceneManager::SetBuild(build);
        SceneManager::LoadScene(0);
        replay = PlaySession(engine, player, *recording);
        // A check every 4 frames gives seven in 30 frames, at 4 through 28, so the eight counted
        // include one beyond the regular ones.
        EXPECT_EQ(player.checksPassed(), 8);
    }
    EXPECT_EQ(replay.departure, "");
    EXPECT_EQ(replay.state.digest, recorded.digest);
    EXPECT_EQ(Screen::width(), 1080);
}

}  // namespace
}  // namespace rm::app
