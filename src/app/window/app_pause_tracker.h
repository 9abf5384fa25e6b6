#pragma once
// AppPauseTracker: turns the window's focus and minimise events into the game's pause and
// resume notices. The game is paused while the window is unfocused or minimised, and each
// change is reported once (losing focus and then minimising is one pause).

#include <optional>

namespace rm::app {

class AppPauseTracker {
public:
    /// The notice to send (true: paused, false: resumed), or nullopt when nothing changed.
    std::optional<bool> SetFocused(bool focused) {
        focused_ = focused;
        return Changed();
    }
    std::optional<bool> SetMinimised(bool minimised) {
        minimised_ = minimised;
        return Changed();
    }
    bool paused() const { return paused_; }
    bool minimised() const { return minimised_; }

private:
    std::optional<bool> Changed() {
        const bool paused = !focused_ || minimised_;
        if (paused == paused_) return std::nullopt;
        paused_ = paused;
        return paused;
    }
    // A window starts focused: until the desktop says otherwise the game runs.
    bool focused_ = true;
    bool minimised_ = false;
    bool paused_ = false;
};

}  // namespace rm::app
