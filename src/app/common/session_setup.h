#pragma once
// What the front ends share about recorded sessions: the --record flag (both programs), the
// --replay and --verify flags (both: the window watches a replay), starting a recording once the run is set up,
// and the data directory a replay runs in.

#include <string>
#include <vector>

#include "app/common/command_line.h"
#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "app/common/session_recorder.h"
#include "app/common/session_recording.h"
#include "platform/core/engine.h"

namespace rm::app {

struct SessionOptions {
    std::string record;  // the file to record into; "" records nothing
    std::string replay;  // the recording to play back; "" plays none
    bool verify = false;
};

/// Adds --record FILE to CL, writing into OPTIONS (which must outlive the parse).
void AddRecordFlag(CommandLine& cl, SessionOptions& options);
/// Adds --replay FILE (described by REPLAY_HELP) and --verify to CL.
void AddReplayFlags(CommandLine& cl, SessionOptions& options, const std::string& replayHelp);

/// The header of a recording of the run about to start: RUN's build, seed and switches, the
/// content's digest and the TUNING changes made to it, the screen, the analytics set-up and the
/// store as they are now (after PrepareRun).
SessionRecording RecordingHeader(const RunOptions& run, const ContentOptions& content,
                                 const std::vector<std::string>& tuning);

/// Adds a recorder to ENGINE (after its input system) and opens OPTIONS.record with the header of
/// this run. Null after an error line naming the file ("PROGRAM: recording 'F' ...").
SessionRecorder* StartRecording(Engine& engine, const SessionOptions& options, const RunOptions& run,
                                const ContentOptions& content, const std::vector<std::string>& tuning,
                                const std::string& program);

/// Before PrepareRun: the data directory a replay of RECORDING runs in, made to hold what the
/// recorded run found at launch (the store and the remote values). A new temporary directory
/// unless RUN names one, which must then hold no store yet. Sets RUN's build, seed, analytics,
/// developer page and recording hand from the recording. False with ERROR when it cannot.
bool PrepareReplayData(const SessionRecording& recording, RunOptions& run, std::string& error);

/// "" when RECORDING (read from FILE) was made by this version of the programs or does not say;
/// else the one line a replay by PROGRAM logs to say which version made it.
std::string OtherVersionNote(const SessionRecording& recording, const std::string& file, const std::string& program);

}  // namespace rm::app
