#pragma once
// InputSystem: the engine's pointer service. At the start of every frame (PollInput) it settles
// what the primary pointer does this frame from one of three sources:
//
//   live     pointer samples pushed since the last frame, by the window's back end (PushPointer)
//            or by a test (Press / MoveTo / Release);
//   replay   the next frame of an InputRecording; live samples are dropped meanwhile;
//   nothing  no samples: the pointer keeps its last state.
//
// A sample is the pointer's state at one moment (held or not, where). Each frame takes at most one
// press or release: a press and a release that both arrive between two frames become a press in
// this frame and the release in the next, so code that only looks at "held" still sees every tap.
// Recording writes the settled frame, which is why a replay reproduces it exactly.
//
// Positions are pixels from the bottom-left corner of the screen, y up (as screen points of the
// camera). A back end with a top-left origin converts: y = Screen::height() - windowY.
//
// Input (platform/input/input.h) is the static face the game reads.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/input/input_recording.h"
#include "platform/input/pointer_frame.h"

namespace rm {

class InputSystem : public EngineSystem {
public:
    // Live samples (the back end).
    /// The pointer of FINGER is held (DOWN) or not at pixel (X, Y). The mouse is finger 0. The
    /// first finger down is the primary pointer until it lifts; other fingers only count touches.
    void PushPointer(bool down, float x, float y, int finger = 0);

    // Live samples (tests).
    void Press(float x, float y) { PushPointer(true, x, y); }
    /// Moves the pointer, held or not as it is.
    void MoveTo(float x, float y);
    void Release() { PushPointer(false, latest_.position.x, latest_.position.y); }

    // This frame's primary pointer.
    const PointerFrame& pointer() const { return current_; }
    bool pointerHeld() const { return current_.held; }
    bool pointerWentDown() const { return current_.held && !previous_.held; }
    bool pointerWentUp() const { return !current_.held && previous_.held; }
    Vec2 pointerPosition() const { return current_.position; }
    /// Fingers on the screen (mouse: 0 or 1); never more than 1 while multi-touch is off.
    int touchCount() const;

    /// With multi-touch off (the game turns it off) only one finger ever counts as touching.
    bool multiTouchEnabled() const { return multiTouchEnabled_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

    /// The on-screen joystick's two axes, each in [-1, 1], inside the unit circle. Set by the UI
    /// joystick (which works it out from the pointer, so a replay sets it again) and kept until
    /// changed.
    Vec2 joystick() const { return joystick_; }
    void SetJoystick(const Vec2& axes);

    /// Whether the pointer is over a UI element: asks the hook the UI layer sets (false without).
    bool IsPointerOverUI() const { return pointerOverUi_ && pointerOverUi_(); }
    void SetPointerOverUiHook(std::function<bool()> hook) { pointerOverUi_ = std::move(hook); }

    // Recording.
    /// Records from the next frame into FILE_NAME in the data directory, and seeds Random with SEED
    /// so that the replay, which seeds it the same way, draws the same numbers. STEP is the real
    /// step the run's frames use; the screen size is taken now. False (with an error line) when the
    /// file cannot be made.
    bool StartRecording(const std::string& fileName, uint32_t seed, float step);
    void StopRecording() { recorder_.Close(); }
    bool isRecording() const { return recorder_.isOpen(); }
    /// The file being (or last) recorded into.
    const std::string& recordingPath() const { return recorder_.path(); }

    // Replay.
    /// Plays RECORDING from the next frame: seeds Random with its seed and sets the screen to its
    /// size, then takes one frame of it each frame. The caller steps frames by recording.step.
    /// When the frames run out the pointer is released where it was and live samples count again.
    void StartReplay(InputRecording recording);
    /// Ends a replay early; the pointer is released in the next frame.
    void StopReplay();
    bool isReplaying() const { return replay_.has_value(); }
    /// Frames of the replay not yet played.
    std::size_t replayFramesLeft() const {
        return replay_ ? replay_->frames.size() - replayNext_ : 0;
    }
    /// Raised in the frame after a replay's last frame, when the pointer goes back to live.
    Event<> onReplayFinished;

    void PollInput(Engine& engine) override;

private:
    struct Sample {
        bool down;
        Vec2 position;
    };
    void SettleLiveFrame();

    PointerFrame previous_, current_;
    PointerFrame latest_;  // the primary pointer after the newest sample
    std::deque<Sample> pending_;
    int primaryFinger_ = -1;
    uint32_t fingersDown_ = 0;  // one bit a finger (fingers 0 to 31)
    bool multiTouchEnabled_ = true;
    Vec2 joystick_{0, 0};
    std::function<bool()> pointerOverUi_;
    InputRecorder recorder_;
    std::optional<InputRecording> replay_;
    std::size_t replayNext_ = 0;
};

}  // namespace rm
