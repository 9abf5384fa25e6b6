#include "app/window/scene_view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/core/scene_state.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/ui/canvas.h"
#include "app/window/particle_view.h"
#include "app/window/ui_view.h"
#include "app/window/view_culling.h"
#include "look/stick_figure_animation.h"

namespace rm::app {
namespace {

bool KindOf(const rm::Mesh& mesh, MeshKind& out) {
    // The built-in shapes keep the engine's order; a model is drawn by the id the library gave
    // the mesh (or, for a mesh made before its model was registered, by its name). A name we
    // have no model for draws nothing rather than a wrong shape.
    if (mesh.kind != rm::MeshKind::Named)
        out = static_cast<MeshKind>(static_cast<int>(mesh.kind));
    else
        out = mesh.model ? ModelMeshKind(mesh.model) : NamedMeshKind(mesh.name);
    return out != MeshKind::None;
}

// A ring sprite's arc ("_Arc1", degrees): a band of short segments just above the sprite, from
// its top round clockwise, as many as the arc covers.
void AddArc(const SpriteRenderer& r, float degrees, DrawList& list) {
    constexpr int kSegments = 48;
    constexpr float kStep = 360.f / kSegments;
    const int shown = static_cast<int>(std::ceil(std::clamp(degrees, 0.f, 360.f) / kStep - 1e-3f));
    if (shown <= 0) return;
    const Vec2 size = r.size();
    const float radius = 0.42f * std::min(size.x, size.y);
    const float band = 0.1f * std::min(size.x, size.y);
    const float length = 2.f * 3.14159265f * radius / kSegments * 1.05f;
    const Mat4 lift = glm::translate(Mat4(1), Vec3(0, 0.015f, 0));
    const Mat4 base = lift * r.transform().localToWorldMatrix();
    MeshDraw d;
    d.kind = MeshKind::Quad;
    d.color = Color::White();
    for (int i = 0; i < shown; ++i) {
        const float a = glm::radians(90.f - (static_cast<float>(i) + 0.5f) * kStep);
        Mat4 m = glm::translate(base, Vec3(radius * std::cos(a), radius * std::sin(a), 0));
        m = glm::rotate(m, a + glm::radians(90.f), Vec3(0, 0, 1));
        d.model = glm::scale(m, Vec3(length, band, 1));
        list.meshes.push_back(d);
    }
}

Color MaterialColor(const Renderer& r) {
    const MaterialHandle& m = r.sharedMaterial();
    return m ? m->color() : Color::White();
}

Color Tint(Color a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Pickups glow a little, so they read against the road in any light.
bool IsPickup(const GameObject& object) {
    const std::string& tag = object.tag();
    return tag == "Ammo" || tag == "Collectable" || tag == "CollectMoney";
}

// What the walk carries from parents to children; the outline is valid only during the walk.
struct WalkState {
    const Outline* outline = nullptr;
    bool pickup = false;
    glm::mat3 cameraRotation{1.f};
    const ViewFrustum* frustum = nullptr;  // set for the whole walk
    // Off under a figure, whose parts share the one shadow cast at its feet.
    bool castsShadows = true;
    // The level editor's selection: outlined, with everything under it.
    const GameObject* selected = nullptr;
    bool inSelected = false;
    // A scene that is not live (the level editor's): what is enabled shows.
    bool editing = false;
};

bool Shows(const Behaviour& b, const WalkState& state) {
    return state.editing ? b.enabled() : b.isActiveAndEnabled();
}

// A soft dark spot of RADIUS on the ground under CENTRE, fainter the higher BOTTOM (the lowest
// point of what casts it) is above the ground.
void AddGroundSpot(const Vec3& centre, float bottom, float radius, const ViewFrustum& frustum,
                   DrawList& list) {
    constexpr float kReach = 2.5f;  // higher than this casts nothing worth seeing
    if (bottom < -0.05f || bottom > kReach || radius > 1.2f || radius < 0.05f) return;
    // Far off a shadow is a few pixels that cost a blended quad each: fade it out by distance.
    constexpr float kFadeStart = 22, kFadeEnd = 32;
    const float distance = glm::length(centre - list.cameraPosition);
    if (distance >= kFadeEnd) return;
    const float fade = std::min(1.f, (kFadeEnd - distance) / (kFadeEnd - kFadeStart));
    MeshDraw d;
    d.kind = MeshKind::Quad;
    d.softDisc = true;
    d.emissive = 1;
    const float size = radius * 2.6f;
    // A Quad faces -z; turned (not mirrored, or culling would drop it) to face up, lying just
    // over the ground.
    d.model = Mat4(Vec4(size, 0, 0, 0), Vec4(0, 0, size, 0), Vec4(0, -size, 0, 0),
                   Vec4(centre.x, 0.015f, centre.z, 1));
    if (!frustum.Sees(d.kind, d.model)) return;
    d.color = {0.05f, 0.07f, 0.12f, 0.32f * (1.f - bottom / kReach) * fade};
    list.meshes.push_back(d);
}

// The shadow of a mesh that stands on or near the ground. Meshes scaled to a unit size: their
// half extents along the world axes come from the model matrix's columns.
void AddShadow(const MeshDraw& mesh, const ViewFrustum& frustum, DrawList& list) {
    if (mesh.kind == MeshKind::Plane || mesh.kind == MeshKind::Quad || mesh.color.a < 1.f) return;
    const Mat4& m = mesh.model;
    const float height = mesh.kind == MeshKind::Cylinder || mesh.kind == MeshKind::Capsule ? 1.f
                                                                                          : 0.5f;
    const Vec3 half(0.5f * (std::abs(m[0].x) + std::abs(m[2].x)) + height * std::abs(m[1].x),
                    0.5f * (std::abs(m[0].y) + std::abs(m[2].y)) + height * std::abs(m[1].y),
                    0.5f * (std::abs(m[0].z) + std::abs(m[2].z)) + height * std::abs(m[1].z));
    AddGroundSpot(Vec3(m[3]), m[3].y - half.y, std::max(half.x, half.z), frustum, list);
}

// A figure casts one shadow at its feet (its object's origin) instead of one per limb, which
// left a cluster of spots under a runner.
void AddFigureShadow(const Transform& figure, const ViewFrustum& frustum, DrawList& list) {
    constexpr float kFigureRadius = 0.42f;
    const Vec3 feet = figure.position();
    AddGroundSpot(feet, feet.y, kFigureRadius * std::abs(figure.lossyScale().x), frustum, list);
}

void AddMesh(MeshDraw d, const WalkState& state, DrawList& list) {
    if (state.pickup) d.emissive = 0.35f;
    // The shadow is judged on its own: it spreads wider than the mesh and may show alone.
    const bool seen = state.frustum->Sees(d.kind, d.model);
    if (seen) list.meshes.push_back(d);
    if (state.castsShadows) AddShadow(d, *state.frustum, list);
    if (seen && state.outline && state.outline->IsVisible()) {
        MeshDraw shell = d;
        shell.color = state.outline->color();
        shell.color.a = 1;
        shell.emissive = 1;
        shell.outlinePixels = state.outline->width();
        list.meshes.push_back(shell);
    }
    if (seen && state.inSelected && d.kind != MeshKind::Quad && d.kind != MeshKind::Plane) {
        MeshDraw shell = d;
        shell.color = Color::Hex(0xffc21a);
        shell.emissive = 1;
        shell.outlinePixels = 4;
        list.meshes.push_back(shell);
    }
}

void AddText(const TextMesh3D& t, DrawList& list) {
    if (t.text().empty()) return;
    WorldTextDraw d;
    d.text = t.text();
    d.model = t.transform().localToWorldMatrix();
    d.box = t.boxSize();
    // Ten points make a world unit of line height; auto-sized text starts from its largest.
    d.lineHeight = (t.autoSize() ? t.fontSizeMax() : t.fontSize()) / 10.f;
    d.autoSize = t.autoSize();
    d.minLineHeight = t.fontSizeMin() / 10.f;
    d.color = t.color();
    list.texts.push_back(std::move(d));
}

void WalkMeshes(const GameObject& object, WalkState state, DrawList& list) {
    if (!object.activeInHierarchy()) return;
    state.inSelected = state.inSelected || &object == state.selected;
    if (const Outline* o = object.GetComponent<Outline>(); o && o->IsVisible()) state.outline = o;
    state.pickup = state.pickup || IsPickup(object);
    if (const auto* f = object.GetComponent<look::StickFigureAnimation>();
        f && Shows(*f, state) && state.castsShadows) {
        AddFigureShadow(f->transform(), *state.frustum, list);
        state.castsShadows = false;
    }
    // One renderer of a kind an object, as a scene is built: GetComponent does not allocate.
    MeshDraw d;
    if (const MeshRenderer* r = object.GetComponent<MeshRenderer>();
        r && Shows(*r, state) && KindOf(r->mesh(), d.kind)) {
        d.model = r->transform().localToWorldMatrix();
        d.color = MaterialColor(*r);
        AddMesh(d, state, list);
    }
    if (const SkinnedMeshRenderer* r = object.GetComponent<SkinnedMeshRenderer>();
        r && Shows(*r, state) && KindOf(r->mesh(), d.kind)) {
        // The first blend shape thickens the mesh, as the magnet grows with its level.
        const float swell = 1.f + 0.35f * std::clamp(r->GetBlendShapeWeight(0), 0.f, 100.f) / 100.f;
        d.model = glm::scale(r->transform().localToWorldMatrix(), Vec3(1, swell, swell));
        d.color = MaterialColor(*r);
        AddMesh(d, state, list);
    }
    if (const SpriteRenderer* r = object.GetComponent<SpriteRenderer>();
        r && Shows(*r, state)) {
        d.kind = MeshKind::Quad;
        d.model = glm::scale(r->transform().localToWorldMatrix(), Vec3(r->size(), 1));
        d.color = Tint(r->color(), MaterialColor(*r));
        if (state.frustum->Sees(d.kind, d.model)) {
            list.meshes.push_back(d);
            if (const MaterialHandle& m = r->sharedMaterial(); m && m->HasFloat("_Arc1"))
                AddArc(*r, m->GetFloat("_Arc1"), list);
        }
    }
    if (const TextMesh3D* t = object.GetComponent<TextMesh3D>(); t && Shows(*t, state))
        AddText(*t, list);
    if (const ParticleSystem* p = object.GetComponent<ParticleSystem>();
        p && Shows(*p, state))
        AppendParticles(*p, p->transform().localToWorldMatrix(), state.cameraRotation, list);
    for (const auto& child : object.children()) WalkMeshes(*child, state, list);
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

void GatherSceneObjects(const Scene& scene, const ViewCamera& camera, int width, int height,
                        const GameObject* selected, DrawList& list) {
    list.Clear();
    SetCamera(list, camera, width, height);
    const Mat4 cameraToWorld = glm::inverse(list.view);
    list.cameraPosition = Vec3(cameraToWorld[3]);
    const ViewFrustum frustum(list.projection * list.view, width, height);
    WalkState state;
    state.cameraRotation = glm::mat3(cameraToWorld);
    state.frustum = &frustum;
    state.selected = selected;
    state.editing = true;
    for (const auto& root : scene.roots())
        if (!root->GetComponent<Canvas>()) WalkMeshes(*root, state, list);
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
    const Mat4 cameraToWorld = glm::inverse(list.view);
    list.cameraPosition = Vec3(cameraToWorld[3]);
    const ViewFrustum frustum(list.projection * list.view, width, height);
    WalkState state;
    state.cameraRotation = glm::mat3(cameraToWorld);
    state.frustum = &frustum;
    for (const Scene* scene : engine.scenes().Loaded())
        for (const auto& root : scene->roots()) WalkMeshes(*root, state, list);
    GatherUi(engine, list);
}

}  // namespace rm::app
