/*
 * Feeds a recording back into an engine frame by frame and judges whether the run came out the
 * same. StartSessionReplay hands the pointer track to the input system and sets the first screen;
 * PlaySession then steps the engine by the recorded steps, while SessionPlayer applies the other
 * events before a frame and compares state digests after it. The first mismatch fills departure_,
 * which ends the loop and becomes the reported result.
 */
#include "app/common/session_player.h"

#include <vector>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_system.h"

namespace rm::app {

namespace {

constexpr std::size_t kNamedParts = 12;  // a departure names this many parts, then counts the rest

void ApplyScreen(const SessionScreen& s) {
    Screen::SetSize(s.width, s.height);
    Screen::SetSafeArea(s.safe);
}

}  // namespace

SessionPlayer::SessionPlayer(const SessionRecording& recording, bool verify)
    : recording_(recording), verify_(verify) {}

void SessionPlayer::PollInput(Engine& engine) {
    // Frames count from 1, as the recorder numbers them.
    ++frame_;
    const auto& events = recording_.events;
    // Several events can come before one frame and are applied in their recorded order. They must
    // be sorted by frame, because the loop stops at the first one that is still to come.
    for (; nextEvent_ < events.size() && events[nextEvent_].beforeFrame <= frame_; ++nextEvent_) {
        const SessionEvent& e = events[nextEvent_];
        switch (e.kind) {
            case SessionEvent::Kind::Screen: ApplyScreen(e.screen); break;
            case SessionEvent::Kind::Pause: engine.SetApplicationPaused(e.paused); break;
            case SessionEvent::Kind::Key:
                if (UISystem* ui = engine.GetSystem<UISystem>()) ApplyKeyInput(*ui, e.key);
                break;
        }
    }
}

void SessionPlayer::EndOfFrame(Engine& engine) {
    const auto& checks = recording_.checks;
    // The snapshot is taken only on a frame that has a check. Checks must be in ascending frame
    // order: one for a frame already passed would hold up those behind it.
    if (!verify_ || !departure_.empty() || nextCheck_ >= checks.size() || checks[nextCheck_].frame != frame_)
        return;
    Verify(checks[nextCheck_++], TakeStateSnapshot(engine));
}

void SessionPlayer::Verify(const SessionCheck& check, const StateSnapshot& state) {
    // A check lists only what changed since the one before, so it is folded into recorded_ even
    // when the digest matches. If the first check brings a and b, and the second changes b and
    // drops a, recorded_ holds b alone.
    for (const StatePart& part : check.changed) recorded_[part.key] = part.hash;
    for (const std::string& key : check.gone) recorded_.erase(key);
    if (state.digest == check.digest) {
        ++checksPassed_;
        lastMatched_ = check.frame;
        return;
    }
    // This pass finds parts that changed or are new in the replay; the one over recorded_ finds
    // those the replay lacks.
    std::vector<std::string> differ;
    std::map<std::string, uint64_t> replayed;
    for (const StatePart& part : state.parts) {
        replayed.emplace(part.key, part.hash);
        const auto it = recorded_.find(part.key);
        if (it == recorded_.end()) differ.push_back(part.key + " (only in the replay)");
        else if (it->second != part.hash) differ.push_back(part.key);
    }
    for (const auto& [key, hash] : recorded_)
        if (!replayed.count(key)) differ.push_back(key + " (only in the recording)");

    std::string text = "replay: departs from the recording by frame " + std::to_string(check.frame) + " (";
    // No frame has number 0, so 0 means that no check has matched yet.
    text += lastMatched_ > 0 ? "the state still matched after frame " + std::to_string(lastMatched_)
                             : "the first check";
    text += "): state digest " + FormatDigest(state.digest) + ", recorded " + FormatDigest(check.digest);
    if (differ.empty()) {
        text += "; every part matches, but not in the recorded order";
    } else {
        text += "; " + std::to_string(differ.size()) + (differ.size() == 1 ? " part differs: " : " parts differ: ");
        // With 15 differences, 12 are named and the text ends in "and 3 more".
        for (std::size_t i = 0; i < differ.size() && i < kNamedParts; ++i) text += (i ? ", " : "") + differ[i];
        if (differ.size() > kNamedParts) text += " and " + std::to_string(differ.size() - kNamedParts) + " more";
    }
    departure_ = text;
}

void StartSessionReplay(Engine& engine, const SessionRecording& recording) {
    if (InputSystem* input = engine.GetSystem<InputSystem>()) {
        InputRecording pointer;
        pointer.seed = recording.seed;
        pointer.screenWidth = recording.screen.width;
        pointer.screenHeight = recording.screen.height;
        pointer.before = recording.before;
        pointer.frames.reserve(recording.frames.size());
        // Only the pointers go to the input system; PlaySession passes the steps to the engine
        // itself.
        for (const SessionFrame& f : recording.frames) pointer.frames.push_back(f.pointer);
        input->StartReplay(std::move(pointer));
    }
    // The recorder writes a screen event only for a change from this screen, so the starting one
    // has to be set here.
    ApplyScreen(recording.screen);
}

ReplayResult PlaySession(Engine& engine, SessionPlayer& player, const SessionRecording& recording) {
    StartSessionReplay(engine, recording);
    ReplayResult result;
    for (const SessionFrame& f : recording.frames) {
        // Asked before each step, so a quit during the last recorded frame does not count as
        // early.
        if (Application::isQuitRequested()) {
            result.quitEarly = true;
            break;
        }
        engine.Step(f.step);
        ++result.frames;
        // Asked after the step, so the departing frame is included in the count and in the final
        // snapshot.
        if (!player.departure().empty()) break;
    }
    result.state = TakeStateSnapshot(engine);
    result.departure = player.departure();
    return result;
}

int ReportReplayResult(const ReplayResult& result, const SessionRecording& recording, bool verify,
                       int checksPassed) {
    Log::Info(DigestLine(result.state));
    const std::string frames = std::to_string(result.frames);
    // Departure and early quit are dealt with first: the final digest below can only be compared
    // with a run that played every frame.
    if (!result.departure.empty()) {
        Log::Error(result.departure);
        return 1;
    }
    if (result.quitEarly) {
        Log::Error("replay: the game quit after frame " + frames + " of " + std::to_string(recording.frames.size()));
        return 1;
    }
    if (!recording.end) {
        Log::Info("replay: played all " + frames +
                  " frames; the recording has no final digest to compare (its run did not end cleanly)" +
                  (verify ? "; " + std::to_string(checksPassed) + " checks on the way matched" : ""));
        return 0;
    }
    if (recording.end->digest != result.state.digest) {
        Log::Error("replay: the state after frame " + frames + " differs from the recorded run's (" +
                   FormatDigest(recording.end->digest) + ")" +
                   (verify ? "" : "; --verify finds the first frame where it departs"));
        return 1;
    }
    Log::Info("replay: the state after frame " + frames + " matches the recorded run's" +
              (verify ? " (" + std::to_string(checksPassed) + " checks matched)" : ""));
    return 0;
}

int FinishReplay(EngineRun& run, int reported) {
    // A load error replaces only a 0; a failed comparison keeps its 1.
    const int code = reported == 0 && !SceneManager::lastLoadError().empty() ? 3 : reported;
    return run.Finish(code);
}

}  // namespace rm::app
