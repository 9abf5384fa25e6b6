#pragma once
// What a replay needs before its first frame, the same for the headless replay and the window's
// replay viewer: the recording read, its build and content found and checked against the
// recording's digest, its tuning applied, and a data directory of its own holding the recorded
// store.

#include <memory>
#include <optional>
#include <string>

#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "app/common/session_recording.h"
#include "app/common/session_setup.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/scene_manager.h"

namespace rm::app {

struct ReplaySetup {
    SessionRecording recording;
    BuildList build;
    std::string dataDir;  // the data directory the replay plays in
};

/// Makes SESSION.replay ready to play (RUN takes the recorded seed, build and switches; the store
/// is open). On a fault: nullopt after a line on stderr that starts with PROGRAM, and EXIT set: 2
/// the recording is unreadable, its tuning refused or the data directory unusable; 3 the build
/// or content is missing, refused or not the recorded one. ARGV0 helps find the content.
std::optional<ReplaySetup> PrepareReplay(const SessionOptions& session, ContentOptions& content, RunOptions& run,
                                         const char* argv0, const std::string& program, int& exit);

/// Adds the game's systems to ENGINE after the ones the replay put first (its player, a window's
/// view), hands it SETUP's build, says what plays and loads the first scene. The scene-load lines
/// last as long as what it returns is kept.
[[nodiscard]] Subscriptions LoadReplayedGame(Engine& engine, ReplaySetup& setup, const SessionOptions& session,
                                             const RunOptions& run, const std::string& program);

}  // namespace rm::app
