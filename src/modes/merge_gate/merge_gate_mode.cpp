/*
 * Sets the mode up in one call: models and sounds first, then the shared runner and merge types,
 * then its own components, some of which derive from merge classes.
 */
#include "modes/merge_gate/merge_gate_mode.h"

#include "modes/merge/merge_types.h"
#include "modes/merge_gate/merge_gate_look.h"
#include "modes/merge_gate/merge_gate_types.h"
#include "modes/runner/runner_types.h"

void RegisterMergeGateMode(rm::TypeRegistry& registry) {
    RegisterMergeGateLook();
    RegisterRunnerTypes(registry);
    RegisterMergeTypes(registry);
    RegisterMergeGateTypes(registry);
}
