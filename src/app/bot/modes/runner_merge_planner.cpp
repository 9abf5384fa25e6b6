#include "app/bot/modes/runner_merge_planner.h"

namespace rm::app {

PreparationMove PlanPreparation(const PreparationView& view) {
    using What = PreparationMove::What;
    const GridPiece* bestSource = nullptr;
    const GridPiece* bestTarget = nullptr;
    for (const GridPiece& a : view.pieces)
        for (const GridPiece& b : view.pieces) {
            if (&a == &b || a.equipped || a.kind != b.kind || a.level != b.level || a.level >= view.topLevel) continue;
            if (!bestSource || a.level < bestSource->level) {
                bestSource = &a;
                bestTarget = &b;
            }
        }
    if (bestSource) return {What::Merge, bestSource->kind, bestSource->slot, bestTarget->slot};

    const GridPiece* equip = nullptr;
    for (const GridPiece& p : view.pieces)
        if (!p.equipped && p.level > view.equippedLevel[p.kind] && (!equip || p.level > equip->level)) equip = &p;
    if (equip) return {What::Equip, equip->kind, equip->slot, -1};

    const int weaker = view.equippedLevel[1] < view.equippedLevel[0] ? 1 : 0;
    if (view.canBuy[weaker]) return {What::Buy, weaker, -1, -1};
    if (view.canBuy[1 - weaker]) return {What::Buy, 1 - weaker, -1, -1};
    return {What::Start, 0, -1, -1};
}

}  // namespace rm::app
