/*
 * Settles one pointer state per frame. PushPointer keeps only the primary finger's samples and
 * queues them; PollInput moves current_ to previous_, takes the new state from the replay or the
 * queue, and hands it to the recorder. Presses and releases are the difference between those two
 * states, while latest_ runs ahead with the newest sample.
 */
#include "platform/input/input_system.h"

#include <bit>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/prefs/data_directory.h"

namespace rm {

void InputSystem::PushPointer(bool down, float x, float y, int finger) {
    // Fingers outside 0 to 31 get no bit, since shifting by 32 or more is undefined. The bits
    // change before the replay check, so touchCount follows the real fingers even during a replay.
    const uint32_t bit = finger >= 0 && finger < 32 ? 1u << finger : 0u;
    fingersDown_ = down ? (fingersDown_ | bit) : (fingersDown_ & ~bit);
    if (replay_) return;  // the recording is the pointer now

    if (primaryFinger_ < 0) {
        // Only the mouse moves without being held; a lifting stray finger moves nothing.
        if (!down && finger != 0) return;
        if (down) primaryFinger_ = finger;
    } else if (finger != primaryFinger_) {
        return;
    } else if (!down) {
        primaryFinger_ = -1;
    }
    pending_.push_back({down, Vec2(x, y)});
    latest_ = {down, Vec2(x, y)};
}

void InputSystem::MoveTo(float x, float y) {
    PushPointer(latest_.held, x, y, primaryFinger_ < 0 ? 0 : primaryFinger_);
}

int InputSystem::touchCount() const {
    const int n = std::popcount(fingersDown_);
    return multiTouchEnabled_ ? n : (n > 0 ? 1 : 0);
}

void InputSystem::SetJoystick(const Vec2& axes) {
    const float len = glm::length(axes);
    // Scales by length and keeps the direction: (3, 4) has length 5 and becomes (0.6, 0.8).
    joystick_ = len > 1.f ? axes / len : axes;
}

void InputSystem::SettleLiveFrame() {
    bool changed = false;
    while (!pending_.empty()) {
        const Sample& s = pending_.front();
        if (s.down != current_.held) {
            // Down at A, held at B, then up: this frame ends held at B, and the up stays queued
            // for the next.
            if (changed) break;  // a second press or release waits for the next frame
            changed = true;
        }
        current_ = {s.down, s.position};
        pending_.pop_front();
    }
}

void InputSystem::PollInput(Engine&) {
    previous_ = current_;
    if (replay_) {
        if (replayNext_ < replay_->frames.size()) {
            current_ = replay_->frames[replayNext_++];
        } else {
            // latest_ must follow, or MoveTo and Release would start from the state before the
            // replay's end. The replay is reset before the event, so handlers already see
            // isReplaying false.
            current_.held = false;
            latest_ = current_;
            primaryFinger_ = -1;
            replay_.reset();
            onReplayFinished.Raise();
        }
    } else {
        SettleLiveFrame();
    }
    recorder_.Write(current_);
}

bool InputSystem::StartRecording(const std::string& fileName, uint32_t seed, float step) {
    const std::string path = DataDirectory::File(fileName);
    if (path.empty()) return false;  // File() said why
    InputRecording header;
    header.seed = seed;
    header.step = step;
    header.screenWidth = Screen::width();
    header.screenHeight = Screen::height();
    header.before = current_;
    if (!recorder_.Open(path, header)) return false;
    // Seeded only once the file is open, so a failed start leaves Random untouched.
    Random::InitState(seed);
    return true;
}

void InputSystem::StartReplay(InputRecording recording) {
    Random::InitState(recording.seed);
    Screen::SetSize(recording.screenWidth, recording.screenHeight);
    Log::Info("input: replaying " + std::to_string(recording.frames.size()) + " frames, seed " +
              std::to_string(recording.seed));
    pending_.clear();
    // The next PollInput moves this into previous_, against which the first replayed frame is
    // compared.
    current_ = latest_ = recording.before;
    replay_ = std::move(recording);
    replayNext_ = 0;
}

void InputSystem::StopReplay() {
    if (!replay_) return;
    replay_.reset();
    // As at the natural end, the replayed pointer lets go (in the next frame).
    primaryFinger_ = -1;
    latest_ = {false, current_.position};
    pending_.push_back({false, current_.position});
}

}  // namespace rm
