#pragma once
// What the bot does next on the merge-gate preparation screen, from where the gates lie: a
// plain function over small lists, so the choice can be checked without a scene.

#include <vector>

#include "app/bot/modes/merge_planner.h"

namespace rm::app {

struct GateBoard {
    std::vector<GridPiece> gates;  // every settled gate; "equipped" marks one on a track slot
    std::vector<int> freeTrackSlots;  // empty track slots, in track order
    bool canBuy = false;  // the buy button is enabled
    float price = 0;      // what the next gate costs
    float money = 0;      // what the player holds
    int topLevel = 5;
    bool merges = true;  // false: the bot never merges (to show what merging is worth)
};

struct GateMove {
    enum class What { Merge, Buy, Place, Start } what = What::Start;
    int from = -1;  // slot lifted (merge and place)
    int to = -1;    // slot dropped on (merge and place)
};

/// The share of the money the bot lets one gate cost: it keeps most of its money for later
/// levels, as the price rises with every gate of a level while the field pays less and less for
/// each further point of power.
constexpr float kShareForOneGate = 0.25f;

/// Merge the lowest equal pair first (onto a gate on the track where there is one), then buy
/// while the grid allows and the gate is free or costs at most kShareForOneGate of the money,
/// then put the best grid gate on the first free track slot, then start the run.
GateMove PlanGates(const GateBoard& board);

}  // namespace rm::app
