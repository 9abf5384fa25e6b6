/*
 * Records which object sits on a slot and sets the slot's look to match. A lift moves the object
 * from currentGate to tempRemovedGate, and seating one clears that memory. A slot outside the grid
 * also shows its own mesh when its object is lifted and hides it when one is seated.
 */
#include "modes/merge/merge_holder.h"

#include "modes/merge/merge_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace {

constexpr rm::Color kFreeHighlight{0, 1, 0, 130.f / 255.f};
constexpr rm::Color kTakenHighlight{1, 0, 0, 130.f / 255.f};
constexpr rm::Color kBaseColor{65.f / 255.f, 65.f / 255.f, 65.f / 255.f, 130.f / 255.f};

}  // namespace

rm::MeshRenderer* MergeHolder::OwnMesh() const { return GetComponent<rm::MeshRenderer>(); }

rm::GameObject* MergeHolder::IsHolderSelectable() {
    rm::GameObject* object = currentGate.get();
    // Any child count other than 1 refuses the lift, even with an object recorded.
    if (!object || gameObject().childCount() != 1) return nullptr;
    MergeObject* piece = object->GetComponent<MergeObject>();
    if (!piece || !piece->IsSelectable()) return nullptr;
    HolderSelected();
    return object;
}

void MergeHolder::HolderSelected() {
    tempRemovedGate = currentGate;
    // Emptied during the drag, so ChangeMaterial would show this slot in green, as free.
    currentGate = nullptr;
    if (IsGridSlot()) return;
    ResetMaterial();
    if (rm::MeshRenderer* mesh = OwnMesh()) mesh->SetEnabled(true);
}

void MergeHolder::SetCurrentObject(rm::GameObject* object) {
    tempRemovedGate = nullptr;
    currentGate = object;
    if (IsGridSlot() || !object) return;
    ResetMaterial();
    if (rm::MeshRenderer* mesh = OwnMesh()) mesh->SetEnabled(false);
}

void MergeHolder::ChangeMaterial() {
    // Further calls do nothing until ResetMaterial, so the colour stays the one chosen at first
    // detection.
    if (isDetected) return;
    if (rm::MeshRenderer* mesh = OwnMesh())
    {
        rm::Material& m = mesh->material();
        m.SetTexture(MergeHolder::kBaseMap, "");
        m.SetColor(currentGate ? kTakenHighlight : kFreeHighlight);
    }
    isDetected = true;
}

void MergeHolder::ResetMaterial() {
    if (!isDetected) return;
    if (rm::MeshRenderer* mesh = OwnMesh())
    {
        rm::Material& m = mesh->material();
        m.SetTexture(MergeHolder::kBaseMap, texture);
        m.SetColor(kBaseColor);
    }
    isDetected = false;
}
