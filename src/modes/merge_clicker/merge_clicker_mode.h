#pragma once
// The merge-clicker mode's entry point: a row of up to ten jumping balls, bought at level one,
// merged in pairs up to level five, and sped up by taps on the screen. A front end calls
// RegisterMergeClickerMode once at start-up, before content is read; its content lives in
// content/modes/merge_clicker.

namespace rm {
class TypeRegistry;
}

/// Registers the mode's content types and its sound recipes (merge_clicker_look.h).
void RegisterMergeClickerMode(rm::TypeRegistry& registry);
