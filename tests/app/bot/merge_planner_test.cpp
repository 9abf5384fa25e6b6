// The merge bots' choice of the next move on a merge screen, on small hand-made boards.

#include <gtest/gtest.h>

#include "app/bot/modes/merge_gate_planner.h"
#include "app/bot/modes/runner_merge_planner.h"

namespace rm::app {
namespace {

// A piece is written as slot, kind, level and whether it was left in place. The 5 passed below is
// the top level, so two pieces of level 5 stay apart. A piece left in place can only be the
// target, which is why the pair in slots 0 and 1 merges from 1 to 0.
TEST(MergePlanner, TheLowestEqualPairMergesFirstAndAPieceLeftInPlaceIsNeverLifted) {
    const struct {
        const char* what;
        std::vector<GridPiece> pieces;
        int from, to;  // -1: no merge
    } cases[] = {
        {"nothing equal", {{0, 0, 1}, {1, 0, 2}, {2, 1, 1}}, -1, -1},
        {"the lower pair of two", {{0, 0, 3}, {1, 0, 3}, {2, 0, 1}, {3, 0, 1}}, 2, 3},
        {"other kinds do not pair", {{0, 0, 2}, {1, 1, 2}}, -1, -1},
        {"the top level never merges", {{0, 0, 5}, {1, 0, 5}}, -1, -1},
        {"the piece left in place is the target", {{0, 0, 2, true}, {1, 0, 2}}, 1, 0},
        {"two pieces left in place do not pair", {{0, 0, 2, true}, {1, 0, 2, true}}, -1, -1},
        {"onto the placed piece before another equal one", {{0, 0, 1}, {1, 0, 1}, {2, 0, 1, true}}, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MergePair pair = LowestMergePair(c.pieces, 5);
        EXPECT_EQ(pair.from, c.from);
        EXPECT_EQ(pair.to, c.to);
    }
}

TEST(MergePlanner, TheMergeGateBotMergesThenBuysWithinItsShareThenPlacesItsBestGateThenRuns) {
    using What = GateMove::What;
    // The first grid can merge at once. The second has no two equal levels, so buying and placing
    // can be tested without a merge coming first. Its best gate is the level 3 one in slot 1,
    // hence the 1 in the Place cases.
    const std::vector<GridPiece> pair{{0, 0, 1}, {1, 0, 1}};
    const std::vector<GridPiece> mixed{{0, 0, 1}, {1, 0, 3}, {2, 0, 2}};
    const struct {
        const char* what;
        GateBoard board;
        What what_;
        int from, to;
    } cases[] = {
        {"a pair merges before buying", {pair, {9}, true, 0, 0}, What::Merge, 0, 1},
        {"free gates are bought", {mixed, {9}, true, 0, 0}, What::Buy, -1, -1},
        {"a gate within a quarter of the money is bought", {mixed, {9}, true, 5, 20}, What::Buy, -1, -1},
        {"a dearer one is not", {mixed, {9}, true, 6, 20}, What::Place, 1, 9},
        {"no free track slot: run", {mixed, {}, false, 0, 0}, What::Start, -1, -1},
        {"the best grid gate goes to the first free track slot", {mixed, {10, 11}, false, 0, 0}, What::Place, 1, 10},
        {"gates on the track stay", {{{9, 0, 4, true}}, {10}, false, 0, 0}, What::Start, -1, -1},
    };
    // Buying and starting move no piece, so both slots are -1. The quarter share includes its
    // limit: of 20 money, a price of 5 is bought and a price of 6 is not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const GateMove move = PlanGates(c.board);
        EXPECT_EQ(move.what, c.what_);
        EXPECT_EQ(move.from, c.from);
        EXPECT_EQ(move.to, c.to);
    }
    // This is the pair that merged in the first case. With merging and buying both off, placing is
    // the next choice.
    GateBoard noMerging{pair, {9}, false, 0, 0};
    noMerging.merges = false;
    EXPECT_EQ(PlanGates(noMerging).what, What::Place) << "a bot told not to merge places the gate";
}

// Both kinds stay affordable throughout, so merging and equipping win by their rank and not
// because buying is impossible.
TEST(MergePlanner, TheRunnerMergeBotStillMergesThenEquipsThenBuysTheWeakerKind) {
    using What = PreparationMove::What;
    PreparationView view;
    view.pieces = {{0, 0, 2}, {1, 0, 2}, {2, 1, 3}};
    view.canBuy[0] = view.canBuy[1] = true;
    EXPECT_EQ(PlanPreparation(view).what, What::Merge);
    // Without an equal pair, the level 3 piece is equipped before the level 2 one. The expected 2
    // is its slot, not its index in the list, which is 1.
    view.pieces = {{0, 0, 2}, {2, 1, 3}};
    const PreparationMove equip = PlanPreparation(view);
    EXPECT_EQ(equip.what, What::Equip);
    EXPECT_EQ(equip.from, 2) << "the better piece first";
    // With no pieces left only buying remains. Kind 1 has level 3 equipped, so kind 0 is the
    // weaker one.
    view.pieces.clear();
    view.equippedLevel[1] = 3;
    const PreparationMove buy = PlanPreparation(view);
    EXPECT_EQ(buy.what, What::Buy);
    EXPECT_EQ(buy.kind, 0) << "the weaker kind";
}

}  // namespace
}  // namespace rm::app
