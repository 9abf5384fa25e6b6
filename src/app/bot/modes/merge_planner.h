#pragma once
// What the merge modes' bots share in choosing their next move on a merge grid: the pieces as a
// small list, and the merge worth making first. Plain functions, checked without a scene.

#include <vector>

namespace rm::app {

/// A piece on a merge screen: its slot (index into the bot's slot list), kind (0 when the mode
/// has one kind), level (from 1), and whether the bot leaves it where it lies (the equipped
/// piece of the runner-merge mode, a gate already on the track).
struct GridPiece {
    int slot = 0;
    int kind = 0;
    int level = 1;
    bool equipped = false;
};

/// A merge: lift the piece on slot FROM and drop it on the equal piece on slot TO.
struct MergePair {
    int from = -1;
    int to = -1;
    int kind = 0;
    explicit operator bool() const { return from >= 0; }
};

/// The lowest equal pair below TOPLEVEL (same kind, same level), lifting a piece that is not
/// left in place; the pair onto a piece left in place is preferred among equals, so that merges
/// grow what is already placed. None when no two pieces merge.
MergePair LowestMergePair(const std::vector<GridPiece>& pieces, int topLevel);

}  // namespace rm::app
