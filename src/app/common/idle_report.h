#pragma once
// IdleReport: what an arcade-idle level tells whoever watches the run, one log line each time it
// changes: the zone the character stands in ("zone: WoodPile", "zone: none" once it has left
// every zone) and what it carries, newest first ("carrying: Wood, Stone", "carrying: nothing").
// Part of RunReport; it only watches.

#include <string>
#include <vector>

#include "platform/core/ref.h"

class ArcadeIdleGameController;
class IdlePlayerController;
class ZoneController;

namespace rm::app {

class IdleReport {
public:
    /// Looks at the arcade-idle level being played, if any; call once a frame.
    void Watch();

private:
    void FindLevel(ArcadeIdleGameController& game);

    Ref<ArcadeIdleGameController> game_;  // the level the character and zones below belong to
    Ref<IdlePlayerController> player_;
    std::vector<Ref<ZoneController>> zones_;
    std::string zone_, carrying_;  // what was said last
};

}  // namespace rm::app
