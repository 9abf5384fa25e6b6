#pragma once
// The merge-gate mode's own models and sound effects, registered with the engine's libraries.
//
//   "GateArch"    a gate's body: two posts and a beam across the top, spanning the local z axis
//                 (a gate lies turned a quarter round on its slot), tinted by its level
//   "GateLabel"   the label on the beam: a rounded plate, tinted by the level too
//   "TrackPad"    a track slot: a flat pad across the runner's way (its own size, not the unit box)
//   "gateLift"    a gate lifted off its slot: a short rising pluck
//   "gateDrop"    a gate set down on a slot: a soft knock

/// Registers the models and sounds above; once, however often it is called.
void RegisterMergeGateLook();
