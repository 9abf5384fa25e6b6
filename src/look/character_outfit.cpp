/*
 * Dresses a figure by recolouring its limbs and swapping what sits on its head. Start reads the
 * stored look index and passes it to Wear, which does all the work and can be called again at any
 * time. Cap looks show and tint the modelled cap; the others hide it and get a hat assembled from
 * simple meshes under the head, remembered in hat_ so that the next change can remove it.
 */
#include "look/character_outfit.h"

#include <algorithm>

#include "foundation/data.h"
#include "look/character_looks.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace rm::look {
namespace {

// A missing part, or one without a mesh renderer, is skipped, so an incomplete figure still gets
// its other colours.
void Paint(const Ref<GameObject>& part, const Color& color) {
    if (GameObject* o = part.get())
        if (auto* renderer = o->GetComponent<MeshRenderer>()) renderer->material().SetColor(color);
}

/// One piece of a hat: MESH at POSITION (in the head's space) scaled SCALE, in COLOR.
void AddPiece(GameObject& hat, const char* name, Mesh mesh, Vec3 position, Vec3 scale, const Color& color) {
    GameObject* piece = GameObject::Create(name, &hat.transform());
    piece->transform().SetLocalPosition(position);
    piece->transform().SetLocalScale(scale);
    auto& renderer = piece->AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(Material::Create(name, color));
}

/// Builds the hat of LOOK under HEAD; the head's top is about 0.43 above its pivot.
void BuildHat(GameObject& hat, const CharacterLook& look) {
    switch (look.hat) {
        case Hat::Cap:
            break;  // the modelled cap, recoloured
        case Hat::TopHat:
            AddPiece(hat, "Brim", Mesh::Of(MeshKind::Cylinder), {0, 0.4f, 0}, {0.56f, 0.02f, 0.56f}, look.hatColor);
            AddPiece(hat, "Crown", Mesh::Of(MeshKind::Cylinder), {0, 0.6f, 0}, {0.36f, 0.2f, 0.36f}, look.hatColor);
            // Slightly wider than the crown (0.37 against 0.36), so the band shows around it
            // instead of being hidden inside.
            AddPiece(hat, "Band", Mesh::Of(MeshKind::Cylinder), {0, 0.47f, 0}, {0.37f, 0.04f, 0.37f}, look.hatTrim);
            break;
        case Hat::Beanie:
            AddPiece(hat, "Knit", Mesh::Of(MeshKind::Sphere), {0, 0.33f, -0.01f}, {0.44f, 0.3f, 0.44f}, look.hatColor);
            AddPiece(hat, "Pompom", Mesh::Of(MeshKind::Sphere), {0, 0.5f, -0.01f}, {0.14f, 0.14f, 0.14f}, look.hatTrim);
            break;
        case Hat::PartyHat:
            AddPiece(hat, "Cone", Mesh::Named("HatCone"), {0, 0.6f, 0}, {0.3f, 0.42f, 0.3f}, look.hatColor);
            AddPiece(hat, "Pompom", Mesh::Of(MeshKind::Sphere), {0, 0.83f, 0}, {0.1f, 0.1f, 0.1f}, look.hatTrim);
            break;
        case Hat::Crown:
            AddPiece(hat, "Band", Mesh::Of(MeshKind::Cylinder), {0, 0.45f, 0}, {0.36f, 0.07f, 0.36f}, look.hatColor);
            for (int k = 0; k < 5; ++k) {
                // Five points, 72 degrees apart on a circle of radius 0.16. k = 0 gives (0, 0.55,
                // 0.16), directly above the jewel on the +z side; k = 1 gives x of about 0.15 and
                // z of about 0.05.
                const float a = static_cast<float>(k) * 2.f * math::kPi / 5.f;
                AddPiece(hat, "Point", Mesh::Of(MeshKind::Sphere), {0.16f * std::sin(a), 0.55f, 0.16f * std::cos(a)},
                         {0.07f, 0.1f, 0.07f}, look.hatColor);
            }
            AddPiece(hat, "Jewel", Mesh::Of(MeshKind::Sphere), {0, 0.45f, 0.18f}, {0.07f, 0.07f, 0.03f}, look.hatTrim);
            break;
    }
}

}  // namespace

// hat_ and worn_ are left at null and -1, so that Wear on the copy does not destroy the hat the
// source built. A new part member must be added to this list by hand, or copies will lack it.
CharacterOutfit::CharacterOutfit(const CharacterOutfit& other)
    : Behaviour(other),
      chest(other.chest),
      armLeft(other.armLeft),
      armRight(other.armRight),
      legLeft(other.legLeft),
      legRight(other.legRight),
      cap(other.cap),
      brim(other.brim),
      head(other.head) {}

void CharacterOutfit::Start() { Wear(PlayerPrefs::GetInt(Data::CurrentCharacter, 0)); }

void CharacterOutfit::Wear(int index) {
    const int last = static_cast<int>(CharacterLooks().size()) - 1;
    // LookFor clamps as well, but worn_ stores this value below and must be a real index.
    index = std::clamp(index, 0, last);
    const CharacterLook& look = LookFor(index);
    for (const Ref<GameObject>& part : {chest, armLeft, armRight}) Paint(part, look.shirt);
    for (const Ref<GameObject>& part : {legLeft, legRight}) Paint(part, look.trousers);
    const bool cap_ = look.hat == Hat::Cap;
    for (const Ref<GameObject>& part : {cap, brim}) {
        // The modelled cap is hidden, not destroyed, so a later cap look can bring it back.
        if (GameObject* o = part.get()) o->SetActive(cap_);
        if (cap_) Paint(part, look.hatColor);
    }
    if (GameObject* old = hat_.get()) Destroy(old);
    // Cleared here because a cap look, or a figure without a head, assigns no new hat below.
    hat_ = nullptr;
    if (GameObject* h = head.get(); h && !cap_) {
        GameObject* hat = GameObject::Create("Hat", &h->transform());
        BuildHat(*hat, look);
        hat_ = hat;
    }
    worn_ = index;
}

}  // namespace rm::look
