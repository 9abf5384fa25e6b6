#pragma once
// RenderScale: how many drawn pixels the game spends on each of the screen's points. A phone
// offers three or more pixels a point, more than its graphics can fill sixty times a second, so
// the game draws at min(the device's ratio, a cap) and moves the cap with the frame rate: a
// second of frames over the budget steps it down, and a spell of frames at the full rate steps
// it back up to try again. A step up that fails doubles the spell the next try waits for, so a
// device at its limit settles instead of swinging between two scales.

namespace rm::app {

class RenderScale {
public:
    static constexpr float kStep = 0.5f;
    /// The scale never goes below one pixel a point: the text stays as sharp as the page's own.
    static constexpr float kFloor = 1.f;
    static constexpr float kFirstCap = 2.f;
    /// A frame interval longer than this is taken as a pause (a hidden tab), not a slow frame.
    static constexpr double kPauseSeconds = 0.25;
    static constexpr double kFirstHeadroomSeconds = 3;
    static constexpr double kLongestHeadroomSeconds = 48;

    /// DEVICE_RATIO: the screen's pixels per point; FRAME_SECONDS: the frame time the game aims at.
    RenderScale(float deviceRatio, double frameSeconds);

    /// Feeds the time since the last frame; true when the scale changed.
    bool AddFrame(double seconds);
    /// Pixels per point to draw at now.
    float scale() const;
    float deviceRatio() const { return deviceRatio_; }

private:
    float Clamped(float cap) const;

    float deviceRatio_;
    double budget_, fullRate_;
    float cap_;
    // The second being measured.
    double windowSeconds_ = 0;
    int windowFrames_ = 0;
    // How long the frames have kept the full rate, and how long a step up waits for.
    double headroomSeconds_ = 0;
    double headroomWanted_ = kFirstHeadroomSeconds;
    bool steppedUp_ = false;  // the last change was a step up, not yet proved by a whole spell
};

}  // namespace rm::app
