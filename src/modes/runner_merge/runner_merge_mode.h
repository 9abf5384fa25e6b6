#pragma once
// The runner-merge mode's entry point: on a preparation screen the player buys weapons and metal
// armour onto a grid, merges equal pieces up to level 6 and equips the best of each kind, then
// sends the runner down a track of blocks to the finish. The layout is kept in the store. A front
// end calls RegisterRunnerMergeMode once at start-up, before content is read; its content lives
// in content/modes/runner_merge.

namespace rm {
class TypeRegistry;
}

/// Registers the mode's content types and those of the shared merge and runner pieces.
void RegisterRunnerMergeMode(rm::TypeRegistry& registry);
