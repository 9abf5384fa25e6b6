#include "app/window/render_scale.h"

#include <algorithm>

namespace rm::app {

RenderScale::RenderScale(float deviceRatio, double frameSeconds)
    : deviceRatio_(deviceRatio > 0 ? deviceRatio : 1),
      // A frame a fifth over the aim is over budget; one within a twentieth keeps the full rate.
      budget_(frameSeconds * 1.2),
      fullRate_(frameSeconds * 1.05),
      cap_(kFirstCap) {}

float RenderScale::Clamped(float cap) const { return std::clamp(cap, kFloor, std::max(kFloor, deviceRatio_)); }

float RenderScale::scale() const { return std::min(deviceRatio_, Clamped(cap_)); }

bool RenderScale::AddFrame(double seconds) {
    if (!(seconds > 0) || seconds > kPauseSeconds) {
        windowSeconds_ = 0;
        windowFrames_ = 0;
        return false;
    }
    windowSeconds_ += seconds;
    ++windowFrames_;
    if (windowSeconds_ < 1) return false;
    const double mean = windowSeconds_ / windowFrames_;
    const double measured = windowSeconds_;
    windowSeconds_ = 0;
    windowFrames_ = 0;
    const float before = scale();
    if (mean > budget_) {
        headroomSeconds_ = 0;
        if (steppedUp_) headroomWanted_ = std::min(kLongestHeadroomSeconds, headroomWanted_ * 2);
        steppedUp_ = false;
        cap_ = Clamped(before - kStep);
    } else if (mean <= fullRate_) {
        headroomSeconds_ += measured;
        if (headroomSeconds_ >= headroomWanted_) {
            // A whole spell at the full rate: the scale holds, and the next one up may be tried.
            headroomSeconds_ = 0;
            steppedUp_ = false;
            if (before < deviceRatio_) {
                cap_ = Clamped(before + kStep);
                steppedUp_ = scale() != before;
            }
        }
    } else {
        headroomSeconds_ = 0;
    }
    return scale() != before;
}

}  // namespace rm::app
