#pragma once
// SessionRecorder: an engine system that writes the session being played to a recording (see
// session_recording.h) as it goes: each frame's real step and settled pointer when the frame
// polls input, what the desktop did before it (pauses, screen changes), and every so many frames
// the state digest. It must be added after the input system, so that it sees the pointer as this
// frame settled it. Each frame's line is flushed at once: a run that crashes leaves a recording of
// every frame it played.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/common/session_recording.h"
#include "app/common/state_digest.h"
#include "platform/core/engine.h"

namespace rm::app {

class SessionRecorder : public EngineSystem {
public:
    SessionRecorder() = default;
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// Creates (or replaces) the regular file PATH and writes HEADER there (its frames, events and
    /// checks are not used), then seeds Random with HEADER.seed as the replay will. False with
    /// ERROR naming the file when it cannot be written, or is a pipe, a device or a folder.
    bool Open(const std::string& path, const SessionRecording& header, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }
    int64_t frames() const { return frames_; }

    /// The app is paused or resumed now (in this frame's input, before the pointer settles).
    void NotePause(bool paused);
    /// The keyboard gave the UI INPUT now.
    void NoteKey(const KeyInput& input);

    void PollInput(Engine& engine) override;
    void EndOfFrame(Engine& engine) override;

    /// Ends the recording with the state after the last frame (a check and the end line) and
    /// returns that state. The file is closed; the snapshot is taken even when none was open.
    StateSnapshot Finish(Engine& engine);

private:
    void NoteScreen();
    void Write(const std::string& text);
    void WriteCheck(const StateSnapshot& state);

    std::FILE* file_ = nullptr;
    std::string path_;
    int checkEvery_ = 60;
    int64_t frames_ = 0;
    int64_t checkedFrame_ = 0;
    SessionScreen screen_;
    std::vector<SessionEvent> pending_;     // before the next frame line
    std::map<std::string, uint64_t> parts_;  // the state at the last check
};

}  // namespace rm::app
