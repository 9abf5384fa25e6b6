#pragma once
// MergeHolder: one slot of a merge grid, or a slot elsewhere (an equip slot, a track slot) that
// merge objects are dropped on. Every slot's object is tagged "Holder"; an object lying on it is
// its one child. The merge modes' slots derive from it and add what they keep: the runner-merge
// slots store the layout, the merge-gate track slots highlight under a dragged gate.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

namespace rm {
class MeshRenderer;
}

class MergeHolder : public rm::Behaviour {
    RM_COMPONENT(MergeHolder)
public:
    static constexpr const char* kTag = "Holder";
    /// The material texture a highlight takes away and its reset puts back.
    static constexpr const char* kBaseMap = "_BaseMap";

    /// A grid slot holds one object; a slot of the other kind is the mode's own (an equip slot
    /// in the runner-merge mode, a track slot in the merge-gate mode).
    enum class HolderType : int32_t { mergeArea = 0, inGame = 1 };

    // Editor-set.
    HolderType holderType = HolderType::mergeArea;
    rm::Vec3 localPosition{0, 0, 0};  // local position an object takes on this slot
    float gateScale = 1;              // uniform scale an object takes on this slot
    std::string texture;              // base texture the highlight reset restores

    // Run-time.
    rm::Ref<rm::GameObject> currentGate;      // the object lying on the slot
    rm::Ref<rm::GameObject> tempRemovedGate;  // the object lifted from it and being dragged
    bool isDetected = false;                  // highlighted

    /// Lifts the object on the slot when it may be lifted (it is the slot's one child and agrees)
    /// and returns it; otherwise none.
    virtual rm::GameObject* IsHolderSelectable();
    /// The object on the slot moves to tempRemovedGate (it is being lifted); a slot of the other
    /// kind resets its highlight and shows its own mesh again.
    virtual void HolderSelected();
    /// OBJECT (or none) lies on the slot now; a slot of the other kind given an object resets its
    /// highlight and hides its own mesh.
    virtual void SetCurrentObject(rm::GameObject* object);
    /// Empties the slot for a merge onto its object, without the mode's bookkeeping (the merge
    /// result is placed on it again when the merge completes).
    void ReleaseForMerge() { MergeHolder::SetCurrentObject(nullptr); }
    /// No object on the slot and none lifted from it.
    bool IsHolderAvailable() const { return !currentGate && !tempRemovedGate; }

    rm::GameObject* GetCurrentObject() const { return currentGate.get(); }
    HolderType GetHolderType() const { return holderType; }
    bool IsGridSlot() const { return holderType == HolderType::mergeArea; }
    rm::Vec3 GetLocalPositionForObject() const { return localPosition; }
    float GetObjectScale() const { return gateScale; }

    /// Highlights the slot: green when empty, red when taken, its base texture removed. Once.
    void ChangeMaterial();
    /// Takes the highlight off again (the grey base colour and texture).
    void ResetMaterial();

protected:
    /// The slot's own mesh, on its object (a slot's only child is the object lying on it).
    rm::MeshRenderer* OwnMesh() const;
};
