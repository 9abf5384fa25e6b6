#pragma once
// A two-scene build that exercises the engine on its own: a spinning marker, a routine that
// counts laps and hands over to the second scene, which quits after a while.

#include "platform/core/scene_manager.h"

namespace rm::app {

BuildList DemoBuild();

}  // namespace rm::app
