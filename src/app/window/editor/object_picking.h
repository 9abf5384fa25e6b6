#pragma once
// Picking in the level editor: the box each placed object fills in the world (from the meshes
// under it) and the one a ray through the pointer meets first.

#include <vector>

#include "app/editor/level_editor.h"
#include "app/window/editor/editor_camera.h"

namespace rm::app {

struct WorldBox {
    Vec3 min{0}, max{0};
};

/// The box around every mesh under OBJECT; a unit box at its place when it has none.
WorldBox BoxOf(const GameObject& object);

/// The distance along RAY at which it enters BOX, or a negative number when it misses.
float RayEnters(const ScreenRay& ray, const WorldBox& box);

/// The index of the placed object RAY meets first, or -1.
int PickObject(const LevelEditor& editor, const ScreenRay& ray);

}  // namespace rm::app
