/*
 * Keeps the list of slots and runs one drag at a time through three references: the lifted object,
 * the slot found under it this frame and the one found the frame before. A press fills the first,
 * each held frame refreshes the other two, and the release drops the object and clears all three.
 * New pieces enter through CreateNewGate, which settles them with the same GatePlaced call as a
 * drop.
 */
#include "modes/merge/merge_area.h"

#include <algorithm>

#include "modes/merge/merge_holder.h"
#include "modes/merge/merge_object.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "ui/gameplay_panel.h"

void MergeArea::Awake() {
    isGamePlayPanelActive = false;
    subscriptions_.Add(GamePlayPanel::OnGamePlayPanelShown, [this] { isGamePlayPanelActive = true; });
    subscriptions_.Add(GamePlayPanel::OnGamePlayPanelHide, [this] { isGamePlayPanelActive = false; });
}

void MergeArea::Start() { RegisterHolders(); }

void MergeArea::RegisterHolders() {
    std::vector<rm::GameObject*> slots = rm::GameObject::FindGameObjectsWithTag(MergeHolder::kTag);
    // Names compare as text, so "Slot10" comes before "Slot2"; numbered slots need leading zeros
    // to fill in number order. The stable sort leaves equal names in the order they were found.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const rm::GameObject* a, const rm::GameObject* b) { return a->name() < b->name(); });
    holders.clear();
    for (rm::GameObject* o : slots)
        if (o->activeInHierarchy())
            if (MergeHolder* h = o->GetComponent<MergeHolder>()) holders.emplace_back(h);
    OnHoldersRegistered();
}

MergeHolder* MergeArea::FirstFreeGridSlot() const {
    for (const auto& ref : holders)
        if (MergeHolder* h = ref.get(); h && h->IsGridSlot() && h->IsHolderAvailable()) return h;
    return nullptr;
}

bool MergeArea::IsMergeAreaEmpty() const { return FirstFreeGridSlot() != nullptr; }

rm::GameObject* MergeArea::CreateNewGate(const rm::GameObject* objectTemplate) {
    MergeHolder* slot = FirstFreeGridSlot();
    if (!slot || !objectTemplate) return nullptr;
    rm::GameObject* created = rm::Instantiate(*objectTemplate, slot->transform().position(), rm::Quat(1, 0, 0, 0));
    if (!created) return nullptr;
    // The piece starts at scale zero, before it is activated and placed on its slot.
    created->transform().SetLocalScale(rm::Vec3(0));
    if (MergeObject* piece = created->GetComponent<MergeObject>()) {
        piece->ActivateGate(0);
        piece->GatePlaced(&slot->gameObject());
    }
    return created;
}

MergeHolder* MergeArea::SlotUnderPress(const rm::Vec3& origin, const rm::Vec3& direction) {
    rm::RaycastHit hit;
    // The complement of the default layers, so this first ray meets only what ordinary rays skip.
    // A piece that stands in front of another slot is thus chosen over the slot behind it; a hit
    // without a piece or holder falls through to the second ray.
    constexpr uint32_t kPieceBodies = ~rm::Physics::kDefaultRaycastLayers;
    if (rm::Physics::Raycast(origin, direction, hit, kPressRayLength, kPieceBodies))
        if (rm::GameObject* o = hit.gameObject())
            if (const MergeObject* piece = o->GetComponentInParent<MergeObject>())
                if (MergeHolder* slot = piece->CurrentHolder()) return slot;
    if (rm::Physics::Raycast(origin, direction, hit, kPressRayLength))
        if (rm::GameObject* o = hit.gameObject(); o && o->CompareTag(MergeHolder::kTag))
            return o->GetComponent<MergeHolder>();
    return nullptr;
}

rm::GameObject* MergeArea::PressOnSlot(MergeHolder& slot) { return slot.IsHolderSelectable(); }

void MergeArea::OnDetected(rm::GameObject* detected, rm::GameObject* previous) {
    // Nothing to undo while the object stays over the same slot, or when the last thing found was
    // no slot.
    if (!previous || previous == detected || !previous->CompareTag(MergeHolder::kTag)) return;
    if (auto* holder = previous->GetComponent<MergeHolder>(); holder && !holder->IsGridSlot()) holder->ResetMaterial();
}

void MergeArea::LateUpdate() {
    rm::Camera* cam = rm::Camera::main();
    if (!cam) return;
    const rm::Vec2 pointer = rm::Input::mousePosition();
    // Only the press asks for the panel, so a drag already begun goes on and can be dropped after
    // the panel hides.
    if (rm::Input::GetMouseButtonDown(0) && isGamePlayPanelActive) {
        const rm::Ray ray = cam->ScreenPointToRay(pointer);
        if (MergeHolder* slot = SlotUnderPress(ray.origin, ray.direction)) selectedObject = PressOnSlot(*slot);
    } else if (rm::Input::GetMouseButton(0)) {
        rm::GameObject* selected = selectedObject.get();
        MergeObject* piece = selected ? selected->GetComponent<MergeObject>() : nullptr;
        if (!piece) return;
        const rm::Ray ray = cam->ScreenPointToRay(pointer);
        detectedArea = piece->MoveGate(pointer.x, pointer.y, ray.direction);
        OnDetected(detectedArea.get(), previousDetectedArea.get());
        previousDetectedArea = detectedArea;
    } else if (rm::Input::GetMouseButtonUp(0) && selectedObject) {
        // The detected slot is null when the last held frame found none, or when the release came
        // before any held frame.
        if (MergeObject* piece = selectedObject->GetComponent<MergeObject>()) piece->GatePlaced(detectedArea.get());
        selectedObject = nullptr;
        detectedArea = nullptr;
        // Cleared so that the next drag does not treat this one's last slot as the one it has just
        // left.
        previousDetectedArea = nullptr;
    }
}
