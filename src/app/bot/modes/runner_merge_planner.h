#pragma once
// What the bot does next on the runner-merge preparation screen, from what lies on the grid:
// a plain function over a small list, so the choice can be checked without a scene.

#include <vector>

#include "app/bot/modes/merge_planner.h"

namespace rm::app {

struct PreparationView {
    std::vector<GridPiece> pieces;
    int equippedLevel[2] = {1, 1};
    bool canBuy[2] = {false, false};
    int topLevel = 6;
};

struct PreparationMove {
    enum class What { Merge, Equip, Buy, Start } what = What::Start;
    int kind = 0;
    int from = -1;  // slot lifted (merge and equip)
    int to = -1;    // slot dropped on (merge)
};

/// Merge the lowest equal pair first (never lifting the equipped piece), then equip a piece
/// better than its kind's equipped one, then buy the kind that is weaker, then start the run.
PreparationMove PlanPreparation(const PreparationView& view);

}  // namespace rm::app
