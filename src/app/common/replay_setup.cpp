/*
 * Reads a recording, checks that this program has the same build and content, applies the recorded
 * tuning and opens the run's data directory, stopping at the first step that fails. What passes
 * goes into a ReplaySetup; LoadReplayedGame then moves the build out of it into the scene manager
 * and asks for scene 0. PrepareReplay therefore comes first, and one setup serves one load. The
 * run options carry the recorded seed and build from step to step.
 */
#include "app/common/replay_setup.h"

#include <cstdio>

#include "app/balance/tuning_override.h"
#include "app/common/builds.h"
#include "app/common/content_digest.h"
#include "app/common/content_location.h"
#include "app/common/developer_page_switch.h"
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "app/common/run_report.h"
#include "app/common/scene_load_log.h"
#include "platform/content/scene_loader.h"
#include "platform/core/log.h"

namespace rm::app {

std::optional<ReplaySetup> PrepareReplay(const SessionOptions& session, ContentOptions& content, RunOptions& run,
                                         const char* argv0, const std::string& program, int& exit) {
    const char* name = program.c_str();
    const char* file = session.replay.c_str();
    std::string error;
    std::optional<SessionRecording> recording = SessionRecording::Load(session.replay, error);
    if (!recording) {
        std::fprintf(stderr, "%s: %s\n", name, error.c_str());
        exit = 2;
        return std::nullopt;
    }
    // Set ahead of the steps that follow, so that an early return already carries its code: 3
    // while build and content are in question, 2 again for the tuning and the data directory.
    exit = 3;
    std::optional<BuildList> build = MakeBuild(recording->build);
    if (!build) {
        std::fprintf(stderr, "%s: %s was recorded on build '%s', which this program does not have (%s)\n", name,
                     file, recording->build.c_str(), JoinNames(BuildNames()).c_str());
        return std::nullopt;
    }
    if (!ResolveContentDir(content, recording->build, argv0, program)) return std::nullopt;
    const std::string contentDir = ContentDirOf(recording->build, content.dir);
    // The content found on disk is compared before it is loaded, since a replay on other content
    // could play out differently from its first frame.
    const uint64_t digest = ContentDigest(recording->build, contentDir);
    if (digest != recording->content) {
        std::fprintf(stderr,
                     "%s: %s was recorded on content %s, but %s has content %s; replay it with "
                     "--content naming the content it was recorded on\n",
                     name, file, FormatDigest(recording->content).c_str(), contentDir.c_str(),
                     FormatDigest(digest).c_str());
        return std::nullopt;
    }
    // Another version is only noted; the replay goes on, and EXIT still holds 3 for the content
    // load below.
    if (const std::string note = OtherVersionNote(*recording, session.replay, program); !note.empty())
        Log::Info(note);
    if (IsContentBuild(recording->build)) {
        std::shared_ptr<ContentLibrary> library = LoadContent(contentDir, error);
        if (!library) {
            std::fprintf(stderr, "%s\n%s: the content in %s was refused\n", error.c_str(), name, contentDir.c_str());
            return std::nullopt;
        }
        exit = 2;
        for (const std::string& assignment : recording->tuning)
            if (std::string why = ApplyTuningOverride(*library, assignment); !why.empty()) {
                std::fprintf(stderr, "%s: %s: %s\n", name, file, why.c_str());
                return std::nullopt;
            }
        // Replaces the list made above, which showed that the build exists. This one plays the
        // library that now holds the recorded tuning.
        build = ContentBuildList(library);
    } else if (!recording->tuning.empty()) {
        std::fprintf(stderr, "%s: %s changes tuning, and build %s has none\n", name, file, recording->build.c_str());
        exit = 2;
        return std::nullopt;
    }
    exit = 2;
    // Has to come before PrepareRun, which takes the seed, the store's file name and the data
    // directory from RUN.
    if (!PrepareReplayData(*recording, run, error)) {
        std::fprintf(stderr, "%s: --replay: %s\n", name, error.c_str());
        return std::nullopt;
    }
    std::string dir = PrepareRun(run);
    if (dir.empty()) return std::nullopt;
    exit = 0;
    return ReplaySetup{std::move(*recording), std::move(*build), std::move(dir)};
}

Subscriptions LoadReplayedGame(Engine& engine, ReplaySetup& setup, const SessionOptions& session,
                               const RunOptions& run, const std::string& program) {
    InstallEngineSystems(engine);
    if (run.devPage) ShowDeveloperPageButton();
    engine.AddSystem<RunReport>();
    // Subscribed before LoadScene, so that the first scene's load or failure is heard too.
    Subscriptions sceneLoads = FollowSceneLoads();
    SceneManager::SetBuild(std::move(setup.build));
    const SessionRecording& recording = setup.recording;
    Log::Info(program + ": replaying " + session.replay + ": " + std::to_string(recording.frames.size()) +
              " frames, build " + recording.build + ", seed " + std::to_string(recording.seed) + ", data in " +
              setup.dataDir);
    SceneManager::LoadScene(0);
    return sceneLoads;
}

}  // namespace rm::app
