#pragma once
// Where the bot wants the runner of the runner-gate mode to be, from what lies ahead: plain
// functions over small lists (world x and z), so the choices can be checked without a scene.

#include <vector>

#include "app/bot/bot_steering.h"

namespace rm::app {

/// What lies ahead of the runner.
struct RunnerView {
    std::vector<TrackThing> gates;      // not yet taken; value = the signed amount
    std::vector<TrackThing> obstacles;  // track obstacles still standing; value = half width
    std::vector<TrackThing> money;      // pickups not yet collected
};

/// The runner's half width, and how far ahead it looks.
inline constexpr float kRunnerHalfWidth = 0.5f;
inline constexpr float kRunnerLookAhead = 16.f;

/// Which gate of a row the runner goes for.
enum class GatePick { Best, Worst };

/// The runner's best world x: through the gate with the best signed amount of the next row of
/// gates (the worst, with PICK Worst), over the money just ahead otherwise, and never into an
/// obstacle ahead (a crash loses the level): a blocked choice moves to the nearest free x of the
/// lane, and the runner never crosses the front of an obstacle it is about to pass.
float ChooseRunnerX(float runnerX, float runnerZ, const RunnerView& view, const Lane& lane,
                    GatePick pick = GatePick::Best);

/// True when an obstacle between FROM_Z and TO_Z covers X.
bool Blocked(float x, float fromZ, float toZ, const std::vector<TrackThing>& obstacles);

}  // namespace rm::app
