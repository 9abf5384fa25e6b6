/*
 * Compares every piece with every other and keeps the best pair so far, which saves sorting the
 * list.
 */
#include "app/bot/modes/merge_planner.h"

namespace rm::app {

MergePair LowestMergePair(const std::vector<GridPiece>& pieces, int topLevel) {
    const GridPiece* source = nullptr;
    const GridPiece* target = nullptr;
    for (const GridPiece& a : pieces)
        for (const GridPiece& b : pieces) {
            if (&a == &b || a.equipped || a.kind != b.kind || a.level != b.level || a.level >= topLevel) continue;
            const bool lower = !source || a.level < source->level;
            // At the same level a later pair wins only by gaining a placed target; target is set
            // whenever source is.
            const bool ontoPlaced = source && a.level == source->level && b.equipped && !target->equipped;
            if (lower || ontoPlaced) {
                source = &a;
                target = &b;
            }
        }
    if (!source) return {};
    return {source->slot, target->slot, source->kind};
}

}  // namespace rm::app
