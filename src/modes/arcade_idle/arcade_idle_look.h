#pragma once

/// Registers the arcade-idle mode's sound recipes ("pickup", "drop") with the engine, once.
void RegisterArcadeIdleLook();
