#pragma once
// The runner-gate mode's own models and sound effects, registered with the engine's libraries.
//
//   "PrizeChest"  the prize behind the level-end field: a chest with a gold lid and lock
//   "Barrier"     a track block: a rounded slab with a light cap, so its number reads
//   "crash"       a runner running into a block: a heavy thud
//   "gate"        a gate taken: a short rising chime

/// Registers the models and sounds above; once, however often it is called.
void RegisterRunnerGateLook();
