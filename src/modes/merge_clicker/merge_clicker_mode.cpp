/*
 * Registers the mode's sound recipe first, then its component types with the given registry.
 */
#include "modes/merge_clicker/merge_clicker_mode.h"

#include "modes/merge_clicker/merge_clicker_look.h"
#include "modes/merge_clicker/merge_clicker_types.h"

void RegisterMergeClickerMode(rm::TypeRegistry& registry) {
    RegisterMergeClickerLook();
    RegisterMergeClickerTypes(registry);
}
