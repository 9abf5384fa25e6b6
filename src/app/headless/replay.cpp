#include "app/headless/replay.h"

#include <memory>

#include "app/common/engine_run.h"
#include "app/common/recording_hand_switch.h"
#include "app/common/replay_setup.h"
#include "app/common/session_player.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"

namespace rm::app {

int RunReplay(const SessionOptions& session, ContentOptions& content, RunOptions& run, const char* argv0) {
    int exit = 0;
    std::optional<ReplaySetup> setup = PrepareReplay(session, content, run, argv0, "railmag-headless", exit);
    if (!setup) return exit;
    const SessionRecording& recording = setup->recording;

    // Torn down before the store closes, as in the recorded run.
    EngineRun replay("railmag-headless");
    Engine& engine = replay.engine();
    DrawRecordingHand(run.recordingOverlay);
    // Where the window stood in the recorded run: before the input settles.
    SessionPlayer& player = engine.AddSystem<SessionPlayer>(recording, session.verify);
    const Subscriptions sceneLoads = LoadReplayedGame(engine, *setup, session, run, "railmag-headless");
    const ReplayResult result = PlaySession(engine, player, recording);
    return FinishReplay(replay, ReportReplayResult(result, recording, session.verify, player.checksPassed()));
}

}  // namespace rm::app
