/*
 * Decides how many recorded frames to play for each drawn one, and turns a start position given as
 * text into a count of frames to skip. FramesDue adds real time times speed to a budget and pays
 * for each frame with its recorded step, so what is left carries over to the next call. Pausing
 * bypasses the budget, and a single step travels through a flag that the next FramesDue consumes.
 * FramesBefore is separate and uses none of this state.
 */
#include "app/window/replay/replay_controls.h"

#include <cerrno>
#include <cstdlib>

namespace rm::app {

namespace {
constexpr int kSpeedCount = static_cast<int>(std::size(ReplayControls::kSpeeds));
}  // namespace

bool ReplayControls::Faster() {
    if (speedIndex_ + 1 >= kSpeedCount) return false;
    ++speedIndex_;
    return true;
}

bool ReplayControls::Slower() {
    if (speedIndex_ == 0) return false;
    --speedIndex_;
    return true;
}

void ReplayControls::TogglePause() {
    paused_ = !paused_;
    // Time spent paused is not owed to the replay once it goes on.
    budget_ = 0;
}

void ReplayControls::StepOne() {
    paused_ = true;
    stepAsked_ = true;
}

int ReplayControls::FramesDue(double realSeconds, const std::vector<SessionFrame>& frames, std::size_t next) {
    if (next >= frames.size()) return 0;
    if (paused_) {
        // Cleared as it is read, so one request plays one frame; two requests before this call
        // still play only one.
        const bool step = stepAsked_;
        stepAsked_ = false;
        return step ? 1 : 0;
    }
    budget_ += realSeconds * speed();
    int due = 0;
    // At 2x, 0.02 s of real time adds 0.04; with steps of 0.016 two frames are due and 0.008 stays
    // for the next call.
    while (next + due < frames.size() && due < kMostFramesPerDraw && budget_ >= frames[next + due].step) {
        budget_ -= frames[next + due].step;
        ++due;
    }
    // Behind by more than a draw can catch up with (or at the end): let the rest go rather than
    // rush later.
    if (due == kMostFramesPerDraw || next + due == frames.size()) budget_ = 0;
    return due;
}

std::optional<std::size_t> ReplayControls::FramesBefore(const std::string& text, const SessionRecording& recording,
                                                        std::string& error) {
    const std::size_t count = recording.frames.size();
    const bool seconds = !text.empty() && text.back() == 's';
    const std::string number = seconds ? text.substr(0, text.size() - 1) : text;
    // Checked before parsing because strtod and strtoull also take signs, leading spaces and, for
    // strtod, exponents. What slips through, such as "1.2.3s", fails the end-pointer test below.
    if (number.empty() || number.find_first_not_of(seconds ? "0123456789." : "0123456789") != std::string::npos) {
        error = "expected a frame number (600) or seconds (12.5s)";
        return std::nullopt;
    }
    // The parsers set errno on overflow but do not reset it on success, so an older error would
    // otherwise reject a good number.
    errno = 0;
    char* end = nullptr;
    if (seconds) {
        const double at = std::strtod(number.c_str(), &end);
        double total = 0;
        for (const SessionFrame& f : recording.frames) total += f.step;
        if (errno != 0 || *end != '\0') {
            error = "expected a frame number (600) or seconds (12.5s)";
            return std::nullopt;
        }
        if (!(at >= 0) || at >= total) {
            error = "the recording lasts " + std::to_string(total) + " s";
            return std::nullopt;
        }
        // The first frame that ends after AT: everything before it is played unseen.
        double elapsed = 0;
        // With steps of 0.5, "1s" gives 2: the third frame starts exactly there. AT is below the
        // total, so the result stays under the frame count.
        std::size_t before = 0;
        while (before < count && elapsed + recording.frames[before].step <= at) elapsed += recording.frames[before++].step;
        return before;
    }
    const unsigned long long frame = std::strtoull(number.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || frame < 1 || frame > count) {
        error = "the recording has frames 1 to " + std::to_string(count);
        return std::nullopt;
    }
    // Frame numbers count from 1, so "600" leaves 599 frames to play first.
    return static_cast<std::size_t>(frame - 1);
}

}  // namespace rm::app
