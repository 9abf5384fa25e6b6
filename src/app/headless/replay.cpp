#include "app/headless/replay.h"

#include <cstdio>
#include <memory>

#include "app/balance/tuning_override.h"
#include "app/common/builds.h"
#include "app/common/content_location.h"
#include "app/common/developer_page_switch.h"
#include "app/common/game_modes.h"
#include "app/common/content_digest.h"
#include "app/common/engine_setup.h"
#include "app/common/run_report.h"
#include "app/common/session_player.h"
#include "app/common/state_digest.h"
#include "platform/content/scene_loader.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "ui/recording_panel.h"

namespace rm::app {

int RunReplay(const SessionOptions& session, ContentOptions& content, RunOptions& run, const char* argv0) {
    std::string error;
    const std::optional<SessionRecording> recording = SessionRecording::Load(session.replay, error);
    if (!recording) {
        std::fprintf(stderr, "railmag-headless: %s\n", error.c_str());
        return 2;
    }
    std::optional<BuildList> build = MakeBuild(recording->build);
    if (!build) {
        std::fprintf(stderr, "railmag-headless: %s was recorded on build '%s', which this program does not have (%s)\n",
                     session.replay.c_str(), recording->build.c_str(), JoinNames(BuildNames()).c_str());
        return 3;
    }
    if (!ResolveContentDir(content, recording->build, argv0, "railmag-headless")) return 3;
    const std::string contentDir = ContentDirOf(recording->build, content.dir);
    const uint64_t digest = ContentDigest(recording->build, contentDir);
    if (digest != recording->content) {
        std::fprintf(stderr,
                     "railmag-headless: %s was recorded on content %s, but %s has content %s; replay it with "
                     "--content naming the content it was recorded on\n",
                     session.replay.c_str(), FormatDigest(recording->content).c_str(), contentDir.c_str(),
                     FormatDigest(digest).c_str());
        return 3;
    }
    if (const std::string note = OtherVersionNote(*recording, session.replay, "railmag-headless"); !note.empty())
        Log::Info(note);
    std::shared_ptr<ContentLibrary> library;
    if (IsContentBuild(recording->build)) {
        library = LoadContent(contentDir, error);
        if (!library) {
            std::fprintf(stderr, "%s\nrailmag-headless: the content in %s was refused\n", error.c_str(),
                         contentDir.c_str());
            return 3;
        }
        for (const std::string& assignment : recording->tuning)
            if (std::string why = ApplyTuningOverride(*library, assignment); !why.empty()) {
                std::fprintf(stderr, "railmag-headless: %s: %s\n", session.replay.c_str(), why.c_str());
                return 2;
            }
        build = ContentBuildList(library);
    } else if (!recording->tuning.empty()) {
        std::fprintf(stderr, "railmag-headless: %s changes tuning, and build %s has none\n", session.replay.c_str(),
                     recording->build.c_str());
        return 2;
    }
    if (!PrepareReplayData(*recording, run, error)) {
        std::fprintf(stderr, "railmag-headless: --replay: %s\n", error.c_str());
        return 2;
    }
    const std::string dir = PrepareRun(run);
    if (dir.empty()) return 2;

    int code = 0;
    RecordingPanel::recordingMode = recording->recordingOverlay;
    // Torn down before the store closes, as in the recorded run.
    auto engineOwner = std::make_unique<Engine>();
    Engine& engine = *engineOwner;
    // Where the window stood in the recorded run: before the input settles.
    SessionPlayer& player = engine.AddSystem<SessionPlayer>(*recording, session.verify);
    InstallEngineSystems(engine);
    if (run.devPage) ShowDeveloperPageButton();
    engine.AddSystem<RunReport>();
    SceneManager::sceneLoaded().Add(&engine, [](const std::string& name) { Log::Info("scene loaded: " + name); });
    SceneManager::SetBuild(std::move(*build));
    SceneManager::loadFailed().Add(&engine, [](const std::string&) { Application::Quit(); });
    Log::Info("railmag-headless: replaying " + session.replay + ": " + std::to_string(recording->frames.size()) +
              " frames, build " + recording->build + ", seed " + std::to_string(recording->seed) + ", data in " +
              dir);
    SceneManager::LoadScene(0);
    const ReplayResult result = PlaySession(engine, player, *recording);
    Log::Info(DigestLine(result.state));
    const std::string frames = std::to_string(result.frames);
    if (!result.departure.empty()) {
        Log::Error(result.departure);
        code = 1;
    } else if (result.quitEarly) {
        Log::Error("replay: the game quit after frame " + frames + " of " + std::to_string(recording->frames.size()));
        code = 1;
    } else if (!recording->end) {
        Log::Info("replay: played all " + frames +
                  " frames; the recording has no final digest to compare (its run did not end cleanly)");
    } else if (recording->end->digest != result.state.digest) {
        Log::Error("replay: the state after frame " + frames + " differs from the recorded run's (" +
                   FormatDigest(recording->end->digest) + ")" +
                   (session.verify ? "" : "; --verify finds the first frame where it departs"));
        code = 1;
    } else {
        Log::Info("replay: the state after frame " + frames + " matches the recorded run's" +
                  (session.verify ? " (" + std::to_string(player.checksPassed()) + " checks matched)" : ""));
    }
    if (code == 0 && !SceneManager::lastLoadError().empty()) code = 3;
    engineOwner.reset();
    if (!PlayerPrefs::Close()) {
        std::fprintf(stderr, "railmag-headless: progress could not be saved\n");
        return 6;
    }
    return code;
}

}  // namespace rm::app
