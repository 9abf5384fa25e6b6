#pragma once
// The merge-gate mode's entry point: the player buys gates onto a grid, merges two gates of the
// same level into one of the next (up to level 5) and drops gates on the slots along the track;
// the run button then sends a runner through them, each gate adding its power, into the
// level-end obstacle field, which pays for the distance the power carries it. The mode keeps
// nothing between scenes: every level starts with empty slots. A front end calls
// RegisterMergeGateMode once at start-up, before content is read; its content lives in
// content/modes/merge_gate.

namespace rm {
class TypeRegistry;
}

/// Registers the mode's content types, models and sounds, and those of the shared merge and
/// runner pieces.
void RegisterMergeGateMode(rm::TypeRegistry& registry);
