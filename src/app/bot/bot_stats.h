#pragma once
// BotStats: counts the bullets fired and the bullets that struck something, only by watching.
// A shot is a bullet leaving the character's gun (its held count drops); a hit is a flight that
// ends on something before its range runs out (the bullet's flight is still running when it is
// sent back), the road-end banner aside, which bullets simply fly through.

#include <cstdint>

#include "platform/core/event.h"

namespace rm::app {

class BotStats {
public:
    BotStats();
    BotStats(const BotStats&) = delete;
    BotStats& operator=(const BotStats&) = delete;

    /// Once a frame: reads how many bullets the character holds.
    void Sample();
    /// Starts counting afresh (a level starts); ROAD_END_Z is where its road-end banner stands.
    void Reset(float roadEndZ);

    int64_t fired() const { return fired_; }
    int64_t hits() const { return hits_; }

private:
    Subscription flights_;  // the bullets' flights
    int64_t fired_ = 0, hits_ = 0;
    int held_ = 0;
    float roadEndZ_ = 1e30f;
};

}  // namespace rm::app
