/*
 * Tries the rules in order and returns the first move that applies, so Start comes out only when
 * nothing else does.
 */
#include "app/bot/modes/merge_gate_planner.h"

namespace rm::app {

GateMove PlanGates(const GateBoard& board) {
    using What = GateMove::What;
    if (board.merges)
        if (const MergePair merge = LowestMergePair(board.gates, board.topLevel)) return {What::Merge, merge.from, merge.to};
    // With 100 in hand a gate at 25 is bought and one at 26 is not; a price of 0 passes even with
    // no money.
    const bool affordable = board.price <= 0 || board.price <= kShareForOneGate * board.money;
    if (board.canBuy && affordable) return {What::Buy, -1, -1};
    const GridPiece* best = nullptr;
    for (const GridPiece& g : board.gates)
        if (!g.equipped && (!best || g.level > best->level)) best = &g;
    if (best && !board.freeTrackSlots.empty()) return {What::Place, best->slot, board.freeTrackSlots.front()};
    return {What::Start, -1, -1};
}

}  // namespace rm::app
