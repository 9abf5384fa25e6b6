/*
 * Writes a run to a file as it plays. Open writes the header; screen changes, pauses and keys wait
 * in pending_ until PollInput writes them ahead of the frame they precede; EndOfFrame adds a state
 * check at a fixed interval, and Finish adds the last check and an end line. Output goes through
 * Write, which closes the file and clears file_ when writing fails, so a non-null file_ means that
 * recording is still going on. The game plays on either way.
 */
#include "app/common/session_recorder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/regular_file.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"

namespace rm::app {

namespace {

SessionScreen CurrentScreen() {
    return {Screen::width(), Screen::height(), Screen::safeArea()};
}

// PATH opened for writing from its start, when it is (or becomes) a regular file.
std::FILE* OpenRecordingForWriting(const std::string& path, std::string& error) {
    const std::string name = "recording '" + path + "'";
    std::string why;
    std::FILE* file = OpenRegularFileForWriting(path, false, why);
    if (!file)
        error = why == "not a regular file" ? name + " is not a regular file; a recording is written to a file of its own"
                                             : name + " could not be created: " + why;
    return file;
}

}  // namespace

// Reached with an open file when Finish was not called; the recording then has no end line and so
// no final digest.
SessionRecorder::~SessionRecorder() {
    if (file_) std::fclose(file_);
}

bool SessionRecorder::Open(const std::string& path, const SessionRecording& header, std::string& error) {
    if (file_) std::fclose(file_);
    file_ = OpenRecordingForWriting(path, error);
    if (!file_) return false;
    path_ = path;
    // Used as a divisor in EndOfFrame, so zero or less from the header becomes 60.
    checkEvery_ = header.checkEvery > 0 ? header.checkEvery : 60;
    frames_ = checkedFrame_ = 0;
    // The header already holds this screen, so NoteScreen adds an event only once the screen
    // differs from it.
    screen_ = header.screen;
    pending_.clear();
    parts_.clear();
    Write(header.HeaderText());
    // Whatever drew numbers before the first frame, the run and its replay start from one seed.
    Random::InitState(header.seed);
    // Write clears file_ when the header cannot be written, so this also reports a full disk.
    return file_ != nullptr;
}

void SessionRecorder::NoteScreen() {
    const SessionScreen now = CurrentScreen();
    if (now == screen_) return;
    screen_ = now;
    SessionEvent e;
    e.kind = SessionEvent::Kind::Screen;
    e.screen = now;
    pending_.push_back(e);
}

void SessionRecorder::NotePause(bool paused) {
    if (!file_) return;
    NoteScreen();  // a resize that came first is replayed first
    SessionEvent e;
    e.kind = SessionEvent::Kind::Pause;
    e.paused = paused;
    pending_.push_back(e);
}

void SessionRecorder::NoteKey(const KeyInput& input) {
    if (!file_) return;
    NoteScreen();
    SessionEvent e;
    e.kind = SessionEvent::Kind::Key;
    e.key = input;
    pending_.push_back(e);
}

void SessionRecorder::PollInput(Engine& engine) {
    if (!file_) return;
    NoteScreen();
    std::string text;
    for (const SessionEvent& e : pending_) text += SessionRecording::EventLine(e);
    pending_.clear();
    const InputSystem* input = engine.GetSystem<InputSystem>();
    // The real step is what PlaySession later hands to engine.Step. Without an input system the
    // frame gets a default pointer.
    const SessionFrame frame{engine.clock().realStep, input ? input->pointer() : PointerFrame{}};
    text += SessionRecording::FrameLine(++frames_, frame);
    Write(text);
}

void SessionRecorder::EndOfFrame(Engine& engine) {
    // With an interval of 60, checks follow frames 60, 120 and so on.
    if (!file_ || frames_ == 0 || frames_ % checkEvery_ != 0) return;
    WriteCheck(TakeStateSnapshot(engine));
}

// Writes the difference from the last check: parts that are new or have another hash, and keys
// that are gone. parts_ then becomes the current state, so the player must apply every check in
// turn to rebuild it.
void SessionRecorder::WriteCheck(const StateSnapshot& state) {
    SessionCheck check;
    check.frame = frames_;
    check.digest = state.digest;
    std::map<std::string, uint64_t> now;
    for (const StatePart& part : state.parts) {
        now.emplace(part.key, part.hash);
        const auto before = parts_.find(part.key);
        if (before == parts_.end() || before->second != part.hash) check.changed.push_back(part);
    }
    for (const auto& [key, hash] : parts_)
        if (!now.count(key)) check.gone.push_back(key);
    parts_ = std::move(now);
    checkedFrame_ = frames_;
    Write(SessionRecording::CheckText(check));
}

StateSnapshot SessionRecorder::Finish(Engine& engine) {
    StateSnapshot state = TakeStateSnapshot(engine);
    if (!file_) return state;
    // After 130 frames at an interval of 60 this adds a check for frame 130; after 120 EndOfFrame
    // has already written it.
    if (checkedFrame_ != frames_ && frames_ > 0) WriteCheck(state);
    Write(SessionRecording::EndLine({frames_, state.digest}));
    // Asked again, since either write above may have failed and closed the file.
    if (file_) {
        if (std::fclose(file_) != 0)
            Log::Error("recording '" + path_ + "' could not be finished: " + std::strerror(errno));
        else
            Log::Info("recording: " + std::to_string(frames_) + " frames written to " + path_);
        // Keeps the destructor from closing the file a second time.
        file_ = nullptr;
    }
    return state;
}

void SessionRecorder::Write(const std::string& text) {
    if (!file_) return;
    // Flushed at once: the recording of a run that crashes is the one worth having.
    if (std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0) return;
    // Logged before fclose, which could change errno.
    Log::Error("recording '" + path_ + "': writing after frame " + std::to_string(frames_) + " failed (" +
               std::strerror(errno) + "); recording stopped");
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace rm::app
