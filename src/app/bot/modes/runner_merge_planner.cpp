/*
 * Returns the first move that applies, so a later kind of move is reached only when no earlier one
 * exists.
 */
#include "app/bot/modes/runner_merge_planner.h"

namespace rm::app {

PreparationMove PlanPreparation(const PreparationView& view) {
    using What = PreparationMove::What;
    if (const MergePair merge = LowestMergePair(view.pieces, view.topLevel))
        return {What::Merge, merge.kind, merge.from, merge.to};

    // The strict comparison keeps the first piece found when levels tie, whichever kind it is.
    const GridPiece* equip = nullptr;
    for (const GridPiece& p : view.pieces)
        if (!p.equipped && p.level > view.equippedLevel[p.kind] && (!equip || p.level > equip->level)) equip = &p;
    if (equip) return {What::Equip, equip->kind, equip->slot, -1};

    // Equal levels favour kind 0. With levels 3 and 2, kind 1 is tried first and kind 0 only if
    // kind 1 cannot be bought.
    const int weaker = view.equippedLevel[1] < view.equippedLevel[0] ? 1 : 0;
    if (view.canBuy[weaker]) return {What::Buy, weaker, -1, -1};
    if (view.canBuy[1 - weaker]) return {What::Buy, 1 - weaker, -1, -1};
    return {What::Start, 0, -1, -1};
}

}  // namespace rm::app
