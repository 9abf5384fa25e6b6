#pragma once
// SessionPlayer: plays a recording (see session_recording.h) back in a headless engine. The
// pointer comes from the engine's input replay; the player adds what the desktop did (pauses,
// screen changes, keys) at the moment of the frame they came in, and when verifying compares the state
// with each digest the recording carries. It must be the first system added, where the window
// stood in the recorded run, so that what it applies comes before the input settles.

#include <cstdint>
#include <map>
#include <string>

#include "app/common/engine_run.h"
#include "app/common/session_recording.h"
#include "app/common/state_digest.h"
#include "platform/core/engine.h"

namespace rm::app {

class SessionPlayer : public EngineSystem {
public:
    /// RECORDING must outlive the player. VERIFY: compare the state at every check.
    SessionPlayer(const SessionRecording& recording, bool verify);

    void PollInput(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;

    /// Frames begun so far.
    int64_t frame() const { return frame_; }
    /// Checks compared so far (when verifying).
    int checksPassed() const { return checksPassed_; }
    /// Empty while the replay agrees with every check; else which frame departs and in what.
    const std::string& departure() const { return departure_; }

private:
    void Verify(const SessionCheck& check, const StateSnapshot& state);

    const SessionRecording& recording_;
    bool verify_;
    int64_t frame_ = 0;
    std::size_t nextEvent_ = 0, nextCheck_ = 0;
    int checksPassed_ = 0;
    int64_t lastMatched_ = 0;
    std::map<std::string, uint64_t> recorded_;  // the recorded state at the last check
    std::string departure_;
};

struct ReplayResult {
    int64_t frames = 0;      // frames played
    StateSnapshot state;     // after the last frame played
    std::string departure;   // see SessionPlayer::departure
    bool quitEarly = false;  // the game asked to quit before the recording's last frame
};

/// Starts RECORDING's pointer and screen in ENGINE, whose first system is its SessionPlayer; each
/// engine step after it plays the recording's next frame (given that frame's real step).
void StartSessionReplay(Engine& engine, const SessionRecording& recording);

/// Plays RECORDING's frames in ENGINE as fast as it can. PLAYER must be ENGINE's first system;
/// the other systems (input among them) and the build are set, and the first scene is loading.
/// Stops early when the game quits, or at the first check that departs.
ReplayResult PlaySession(Engine& engine, SessionPlayer& player, const SessionRecording& recording);

/// Logs the state digest RESULT ended on and what it means against RECORDING (matched, departed
/// at a frame, ended early or elsewhere). Returns 0 when the replay matches (or the recording has no
/// final digest), else 1. VERIFY and CHECKS_PASSED say how far the replay was compared.
int ReportReplayResult(const ReplayResult& result, const SessionRecording& recording, bool verify,
                       int checksPassed);

/// Ends the replay RUN: REPORTED (ReportReplayResult's, or the viewer's), 3 in place of 0 when a
/// scene of the build could not be built, or 6 when the store cannot be saved (EngineRun::Finish).
int FinishReplay(EngineRun& run, int reported);

}  // namespace rm::app
