#pragma once
// The arcade-idle mode's entry point: a character walked with an on-screen joystick carries
// resources from the zones that produce them to the buildings that need them; the level is done
// when no building needs anything. Its content lives in content/modes/arcade_idle.

namespace rm {
class TypeRegistry;
}

/// Registers the mode's content types and its sound recipes.
void RegisterArcadeIdleMode(rm::TypeRegistry& registry);
