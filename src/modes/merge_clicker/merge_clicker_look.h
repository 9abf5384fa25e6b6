#pragma once
// The merge-clicker mode's own sound effects, registered with the engine's sound recipes.
//
//   "ball_tap"  a tap on the screen: a short soft pop that rises

/// Registers the sounds above; once, however often it is called.
void RegisterMergeClickerLook();
