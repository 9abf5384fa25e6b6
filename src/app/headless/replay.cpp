#include "app/headless/replay.h"

#include <memory>

#include "app/common/developer_page_switch.h"
#include "app/common/engine_run.h"
#include "app/common/engine_setup.h"
#include "app/common/recording_hand_switch.h"
#include "app/common/replay_setup.h"
#include "app/common/run_report.h"
#include "app/common/scene_load_log.h"
#include "app/common/session_player.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rm::app {

int RunReplay(const SessionOptions& session, ContentOptions& content, RunOptions& run, const char* argv0) {
    int exit = 0;
    std::optional<ReplaySetup> setup = PrepareReplay(session, content, run, argv0, "railmag-headless", exit);
    if (!setup) return exit;
    const SessionRecording& recording = setup->recording;
    const std::string& dir = setup->dataDir;

    // Torn down before the store closes, as in the recorded run.
    EngineRun replay("railmag-headless");
    Engine& engine = replay.engine();
    DrawRecordingHand(run.recordingOverlay);
    // Where the window stood in the recorded run: before the input settles.
    SessionPlayer& player = engine.AddSystem<SessionPlayer>(recording, session.verify);
    InstallEngineSystems(engine);
    if (run.devPage) ShowDeveloperPageButton();
    engine.AddSystem<RunReport>();
    const Subscriptions sceneLoads = FollowSceneLoads();
    SceneManager::SetBuild(std::move(setup->build));
    Log::Info("railmag-headless: replaying " + session.replay + ": " + std::to_string(recording.frames.size()) +
              " frames, build " + recording.build + ", seed " + std::to_string(recording.seed) + ", data in " +
              dir);
    SceneManager::LoadScene(0);
    const ReplayResult result = PlaySession(engine, player, recording);
    return FinishReplay(replay, ReportReplayResult(result, recording, session.verify, player.checksPassed()));
}

}  // namespace rm::app
