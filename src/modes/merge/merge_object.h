#pragma once
// MergeObject: a piece lying on a merge slot that the player lifts, drags over the slots and
// drops. The drag-and-merge rules live here once; each merge mode's object derives from it and
// gives its differences as MergeRules and a few hooks (what lifting and refusing feel like, what
// an equip slot or a track slot accepts, what a merge changes besides the level).
//
// While dragged, 136 rays along the camera's view from a 17 x 8 grid of points around the object
// find the slot under it; the slot with most hits wins, ties to the one hit first. The outline
// shows the drop's verdict: green over a merge or a free slot, red elsewhere.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"
#include "platform/tween/tween.h"

namespace rm {
class Outline;
}
class MergeHolder;

/// What sets one merge mode's objects apart.
struct MergeRules {
    int levelCount = 6;       // levels 1 to levelCount; the top level never merges
    float screenDepth = 7;    // distance from the camera at which a dragged object is carried
};

class MergeObject : public rm::Behaviour {
    RM_COMPONENT(MergeObject)
public:
    enum class CurrentStates : int32_t { notSelected = 0, selected = 1, onMergeSpot = 2, onAvailableSpot = 3, onNotAvailableSpot = 4 };

    /// The ray grid: columns from x offset +0.8 down to -0.8, rows from y offset 0 down to -0.7.
    static constexpr int kRayColumns = 17;
    static constexpr int kRayRows = 8;
    static constexpr float kRaySpacing = 0.1f;
    static constexpr float kRayLength = 300;
    static constexpr float kOutlineWidth = 7;
    static constexpr float kLiftedScale = 1.2f;
    static constexpr float kSnapTime = 0.1f;

    /// Raised when a placement or a merge has completed.
    inline static rm::Event<> OnGateObjectPlaced;

    // Run-time.
    int availableVersion = 0;  // the level index (level - 1)
    bool isSelectable = false;
    rm::Ref<rm::GameObject> currentHolder;
    rm::Ref<rm::GameObject> lastHolder;
    rm::Ref<rm::Outline> outline;
    bool changedGreen = false, changedRed = false;
    CurrentStates currentState = CurrentStates::notSelected;

    void Start() override;

    /// The mode's numbers.
    virtual const MergeRules& Rules() const;
    /// Shows level index INDEX.
    virtual void ActivateGate(int index);

    /// False while a placement runs; otherwise lifts the object and returns true.
    bool IsSelectable();
    /// Lifts the object off its slot: out of the slot's hierarchy, scaled up, state selected.
    void GateSelected();
    /// Carries the object to screen point (X, Y) at the mode's depth and returns the slot under it.
    rm::GameObject* MoveGate(float xPos, float yPos, const rm::Vec3& rayDirection);
    /// The slot under the object, looking along RAYDIRECTION; sets the drag state for it.
    rm::GameObject* ThrowRay(const rm::Vec3& rayDirection);
    /// The drop on DETECTEDAREA (a slot, or none), by the drag state last decided.
    void GatePlaced(rm::GameObject* detectedArea);
    /// The merge result, on the object merged onto: one level up, punched, selectable again.
    void UpgradeGate();
    /// Takes the outline off.
    void ResetMaterial();

    int GetAvailableVersion() const { return availableVersion; }
    bool IsTopLevel() const { return availableVersion >= Rules().levelCount - 1; }
    MergeHolder* CurrentHolder() const;
    MergeHolder* LastHolder() const;

protected:
    /// The drag state over SLOT (a slot's object, never none). The grid rule by default.
    virtual CurrentStates DecideOnSlot(MergeHolder& slot) const;
    /// Whether OTHER, of the same level, may merge with this one (kinds in the runner-merge mode).
    virtual bool CanMergeWith(const MergeObject& other) const;
    /// A drop of state onAvailableSpot on SLOT that is not a plain move to a free grid slot (an
    /// equip slot); false leaves it to the move.
    virtual bool DropOnSpecialSlot(MergeHolder& slot);
    /// Feedback: the object was lifted, dropped, merged or refused.
    virtual void OnLifted() {}
    virtual void OnDropped() {}
    virtual void OnMergeStarted(MergeHolder& slot, MergeObject& target) { (void)slot, (void)target; }
    virtual void OnRefused() {}
    /// After UpgradeGate raised the level on SLOT.
    virtual void OnUpgraded(MergeHolder& slot) { (void)slot; }

    /// Back onto lastHolder (it becomes currentHolder), snapping over SNAPTIME.
    void ReturnToLastHolder(float snapTime);
    /// The bookkeeping of ReturnToLastHolder without the snap; false when there is no lastHolder.
    bool BackToLastHolder();
    /// Child of currentHolder, scaled, rotated and moved onto it over T; then selectable and placed.
    void SnapToHolder(float t);
    /// Scales to TARGET: at once to 0.9 x TARGET, then to TARGET over 0.1 s.
    void ChangeScale(float target);
    void ChangeColor(bool green);

private:
    void ChangeMaterial(rm::GameObject* detectedArea);
    void MoveToFreeSlot(MergeHolder& slot);
    void MergeOnto(MergeHolder& slot);
    void Punch(const MergeHolder& slot);
    void Placed();

    rm::Tween scaleTween_;
    // Per-frame scratch of ThrowRay, kept to spare the allocations.
    std::vector<std::pair<rm::GameObject*, int>> hits_;
};
