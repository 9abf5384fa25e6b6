/*
 * Sets up the mode by registering its sound recipes, then its content types.
 */
#include "modes/arcade_idle/arcade_idle_mode.h"

#include "modes/arcade_idle/arcade_idle_look.h"
#include "modes/arcade_idle/arcade_idle_types.h"

void RegisterArcadeIdleMode(rm::TypeRegistry& registry) {
    RegisterArcadeIdleLook();
    RegisterArcadeIdleTypes(registry);
}
