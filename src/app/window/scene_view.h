#pragma once
// SceneView: fills the frame's DrawList from the loaded scenes: the camera, every active mesh
// renderer with its material colour and every sprite as a tinted quad, then the UI. No GL here,
// so it is tested headless.

#include "app/window/gl/draw_list.h"

namespace rm {
class Engine;
class GameObject;
class Scene;
}

namespace rm::app {

struct ViewCamera {
    Vec3 position{0, 7, -10};
    Quat rotation = math::LookRotation(Vec3(0, -7, 20));
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f, farClip = 1000;
};

/// The camera used when a scene has none: behind and above the start, looking down the track.
ViewCamera FallbackCamera();

/// View and projection of CAMERA on a WIDTH x HEIGHT screen, in the engine's axes (+z forward).
void SetCamera(DrawList& list, const ViewCamera& camera, int width, int height);

/// Clears LIST and fills it with SCENE's objects (not its UI) seen through CAMERA, SELECTED and
/// what is under it outlined: the level editor's view of a scene that is not live.
void GatherSceneObjects(const Scene& scene, const ViewCamera& camera, int width, int height,
                        const GameObject* selected, DrawList& list);

/// Clears LIST and fills it from ENGINE's loaded scenes for a WIDTH x HEIGHT screen.
void GatherScene(Engine& engine, int width, int height, DrawList& list);

}  // namespace rm::app
