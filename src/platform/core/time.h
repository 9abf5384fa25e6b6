#pragma once
// Time: the frame clock. Game time is real time times the time scale; fixed steps of
// fixedDeltaTime run on game time. In headless runs the real clock is the injected step.

#include <cstdint>

namespace rm {

struct Clock {
    double time = 0;             // game seconds since start
    double unscaledTime = 0;     // real seconds since start, as stepped
    double fixedTime = 0;        // game seconds covered by fixed steps
    double fixedAccumulator = 0;
    float deltaTime = 0;         // this frame's game step
    float unscaledDeltaTime = 0; // this frame's real step
    double realStep = 0;         // this frame's real step exactly as the front end gave it
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;  // cap on one frame's game step
    int maxFixedStepsPerFrame = 8;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    /// This frame's step in game seconds (the fixed step inside FixedUpdate).
    static float deltaTime();
    /// This frame's step in real seconds.
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    /// Sets the time scale (negative values are taken as 0).
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    /// Game seconds since the start.
    static double time();
    /// Real seconds since the start.
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount();
    static bool inFixedTimeStep();
};

}  // namespace rm
