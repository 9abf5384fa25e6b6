#include "app/window/scene_view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "app/window/ui_view.h"

namespace rm::app {
namespace {

bool KindOf(rm::MeshKind kind, MeshKind& out) {
    switch (kind) {
        case rm::MeshKind::Cube: out = MeshKind::Cube; return true;
        case rm::MeshKind::Sphere: out = MeshKind::Sphere; return true;
        case rm::MeshKind::Cylinder: out = MeshKind::Cylinder; return true;
        case rm::MeshKind::Capsule: out = MeshKind::Capsule; return true;
        case rm::MeshKind::Plane: out = MeshKind::Plane; return true;
        case rm::MeshKind::Quad: out = MeshKind::Quad; return true;
        case rm::MeshKind::Named: break;  // built by code the window has no copy of
    }
    return false;
}

Color MaterialColor(const Renderer& r) {
    const MaterialHandle& m = r.sharedMaterial();
    return m ? m->color() : Color::White();
}

Color Tint(Color a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void WalkMeshes(const GameObject& object, DrawList& list) {
    if (!object.activeInHierarchy()) return;
    // One renderer an object, as a scene is built: GetComponent does not allocate a list.
    MeshDraw d;
    if (const MeshRenderer* r = object.GetComponent<MeshRenderer>();
        r && r->isActiveAndEnabled() && KindOf(r->mesh().kind, d.kind)) {
        d.model = r->transform().localToWorldMatrix();
        d.color = MaterialColor(*r);
        list.meshes.push_back(d);
    }
    if (const SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
        r && r->isActiveAndEnabled()) {
        d.kind = MeshKind::Quad;
        d.model = glm::scale(r->transform().localToWorldMatrix(), Vec3(r->size(), 1));
        d.color = Tint(r->color(), MaterialColor(*r));
        list.meshes.push_back(d);
    }
    for (const auto& child : object.children()) WalkMeshes(*child, list);
}

}  // namespace

ViewCamera FallbackCamera() {
    return ViewCamera{};
}

void SetCamera(DrawList& list, const ViewCamera& camera, int width, int height) {
    const Vec3 forward = camera.rotation * Vec3(0, 0, 1);
    const Vec3 up = camera.rotation * Vec3(0, 1, 0);
    list.view = glm::lookAtLH(camera.position, camera.position + forward, up);
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.f;
    list.projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect,
                                            camera.nearClip, camera.farClip);
}

void GatherScene(Engine& engine, int width, int height, DrawList& list) {
    list.Clear();
    if (const Camera* camera = Camera::main()) {
        list.view = camera->worldToCameraMatrix();
        list.projection = camera->projectionMatrix();
        list.clearColor = camera->backgroundColor;
    } else {
        SetCamera(list, FallbackCamera(), width, height);
        list.clearColor = DrawList{}.clearColor;
    }
    for (const Scene* scene : engine.scenes().Loaded())
        for (const auto& root : scene->roots()) WalkMeshes(*root, list);
    GatherUi(engine, list);
}

}  // namespace rm::app
