/*
 * Registers the shared runner and merge types before the runner-merge types, whose components name
 * merge classes as bases.
 */
#include "modes/runner_merge/runner_merge_mode.h"

#include "modes/merge/merge_types.h"
#include "modes/runner/runner_types.h"
#include "modes/runner_merge/runner_merge_types.h"

void RegisterRunnerMergeMode(rm::TypeRegistry& registry) {
    RegisterRunnerTypes(registry);
    RegisterMergeTypes(registry);
    RegisterRunnerMergeTypes(registry);
}
