#pragma once
// What every program does with the scenes it loads: a "scene loaded: NAME" log line each, and a
// scene that cannot be built ends the run (exit 3, from the load error) instead of playing on in
// the old one.

#include "platform/core/event.h"

namespace rm::app {

/// Starts both on the running engine's scenes; they last as long as the returned subscriptions.
[[nodiscard]] Subscriptions FollowSceneLoads();

}  // namespace rm::app
