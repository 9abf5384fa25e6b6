#pragma once
// The runner-gate mode's own sound effects, registered with the engine's libraries. Its models
// ("PrizeChest", "Barrier") are described by its content, in content/modes/runner_gate/models/.
//
//   "crash"       a runner running into a block: a heavy thud
//   "gate"        a gate taken: a short rising chime

/// Registers the sounds above; once, however often it is called.
void RegisterRunnerGateLook();
