#pragma once
// Whether the player can see the character: its middle (the middle of its body, a unit above
// its feet) projects inside the camera's picture and in front of it. The magnet camera must keep
// it so in magnet control, so that a player steering the magnet always sees where the gun is.

namespace rm {
class Camera;
}
class PlayerController;

/// True when RUNNER's middle lands inside CAMERA's viewport (x and y from 0 to 1), in front of it.
bool IsRunnerInView(const rm::Camera& camera, const PlayerController& runner);
