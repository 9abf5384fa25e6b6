/*
 * Adds the mode's sounds first, then its component types, to the engine.
 */
#include "modes/runner_gate/runner_gate_mode.h"

#include "modes/runner_gate/runner_gate_look.h"
#include "modes/runner_gate/runner_gate_types.h"

void RegisterRunnerGateMode(rm::TypeRegistry& registry) {
    RegisterRunnerGateLook();
    RegisterRunnerGateTypes(registry);
}
