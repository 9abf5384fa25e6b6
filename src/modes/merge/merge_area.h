#pragma once
// MergeArea: the slots of a merge scene and the drag loop that turns the pointer into lifts,
// drags and drops. After each frame's updates: a press (while the gameplay panel shows) on a slot,
// or anywhere on the drawn body of the piece lying on it, lifts that piece; while held, the object follows the pointer and the slot under it is found;
// on release the object is dropped there. The merge modes' areas derive from it and add what a
// press or a detected slot means to them.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

class MergeHolder;

class MergeArea : public rm::Behaviour {
    RM_COMPONENT(MergeArea)
public:
    /// How far the camera's ray through the pointer looks for a slot.
    static constexpr float kPressRayLength = 300;

    // Run-time.
    std::vector<rm::Ref<MergeHolder>> holders;  // every active slot, in name order
    rm::Ref<rm::GameObject> selectedObject;
    rm::Ref<rm::GameObject> detectedArea;
    rm::Ref<rm::GameObject> previousDetectedArea;
    bool isGamePlayPanelActive = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Registers every active slot tagged "Holder", ordered by name so that purchases always fill
    /// the same slots first.
    void RegisterHolders();
    /// Creates a copy of TEMPLATE at level one on the first free grid slot; none when all are taken.
    rm::GameObject* CreateNewGate(const rm::GameObject* objectTemplate);
    /// True when at least one grid slot is free.
    bool IsMergeAreaEmpty() const;
    /// The first free grid slot, or null.
    MergeHolder* FirstFreeGridSlot() const;
    /// The slot a press along RAY is on: the slot of the piece whose body the ray meets first (a
    /// piece's own collider lies on the "Ignore Raycast" layer, which the drag's slot rays do not
    /// see), else the slot the ray meets; null for neither.
    static MergeHolder* SlotUnderPress(const rm::Vec3& origin, const rm::Vec3& direction);

protected:
    /// The slots are registered.
    virtual void OnHoldersRegistered() {}
    /// A press hit SLOT: lift what may be lifted (the slot's IsHolderSelectable by default).
    virtual rm::GameObject* PressOnSlot(MergeHolder& slot);
    /// A drag frame found DETECTED (or none) after PREVIOUS: a slot of the other kind that the
    /// object has left takes its highlight off.
    virtual void OnDetected(rm::GameObject* detected, rm::GameObject* previous);

private:
    rm::Subscriptions subscriptions_;  // the gameplay panel
};
