/*
 * Carries a piece through its whole drag. Lifting detaches it and moves its slot reference from
 * currentHolder to lastHolder, each drag step casts the ray grid and stores a verdict in
 * currentState, and the drop acts on that stored verdict without deciding again. GatePlaced
 * therefore relies on the last ThrowRay having looked at the same slot. A drop ends in a snap, a
 * return or a merge, and isSelectable is false while those moves run, so the piece can't be lifted
 * halfway.
 */
#include "modes/merge/merge_object.h"

#include <cmath>

#include "modes/merge/merge_holder.h"
#include "platform/camera/camera.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/outline.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

namespace {

constexpr rm::Vec3 kSnapRotation{0, 90, 0};
constexpr rm::Vec3 kGridPunch{30, 30, 30};
constexpr rm::Vec3 kOtherPunch{0.2f, 0.2f, 0.2f};
constexpr float kPunchTime = 0.5f;
constexpr int kPunchVibrato = 6;
constexpr float kPunchElasticity = 1;

MergeHolder* HolderOf(rm::GameObject* o) { return o ? o->GetComponent<MergeHolder>() : nullptr; }

}  // namespace

void MergeObject::Start() {
    // An outline already assigned is kept; the search runs only when there is none.
    if (!outline) outline = GetComponentInChildren<rm::Outline>(true);
}

const MergeRules& MergeObject::Rules() const {
    static const MergeRules rules;
    return rules;
}

void MergeObject::ActivateGate(int index) { availableVersion = index; }

MergeHolder* MergeObject::CurrentHolder() const { return HolderOf(currentHolder.get()); }
MergeHolder* MergeObject::LastHolder() const { return HolderOf(lastHolder.get()); }

bool MergeObject::IsSelectable() {
    // The refusal comes before any change, so a piece still snapping keeps its parent and its slot
    // reference.
    if (!isSelectable) return false;
    GateSelected();
    return true;
}

void MergeObject::GateSelected() {
    // Detached before ChangeScale, so the lifted scale is set without a slot's scale multiplied
    // into it.
    transform().SetParent(nullptr, true);
    // Copied before currentHolder is cleared: lastHolder is what a refused drop uses to find the
    // way back.
    lastHolder = currentHolder;
    currentHolder = nullptr;
    ChangeScale(kLiftedScale);
    currentState = CurrentStates::selected;
    OnLifted();
}

rm::GameObject* MergeObject::MoveGate(float xPos, float yPos, const rm::Vec3& rayDirection) {
    // Without a main camera the piece stays where it is, but the rays are still cast from there.
    if (rm::Camera* cam = rm::Camera::main())
        transform().SetPosition(cam->ScreenToWorldPoint({xPos, yPos, Rules().screenDepth}));
    return ThrowRay(rayDirection);
}

rm::GameObject* MergeObject::ThrowRay(const rm::Vec3& rayDirection) {
    const float length = glm::length(rayDirection);
    // The direction is stretched to the ray length; one shorter than 1e-5 becomes zero, which
    // avoids dividing by almost nothing.
    const rm::Vec3 d = length > 1e-5f ? rayDirection / length * kRayLength : rm::Vec3(0, 0, 0);
    const rm::Vec3 p = transform().position();
    hits_.clear();
    for (int column = 0; column < kRayColumns; ++column) {
        // Column 0 lies at +0.8, column 8 at the object's own x and column 16 at -0.8.
        const float x = 0.8f - kRaySpacing * static_cast<float>(column);
        for (int row = 0; row < kRayRows; ++row) {
            const float y = -kRaySpacing * static_cast<float>(row);
            rm::RaycastHit hit;
            if (!rm::Physics::Raycast({p.x + x, p.y + y, p.z}, d, hit, kRayLength)) continue;
            rm::GameObject* o = hit.gameObject();
            // Each ray yields one hit object, so a ray that reports something other than a slot
            // adds nothing to any count.
            if (!o || !o->CompareTag(MergeHolder::kTag)) continue;
            bool counted = false;
            // New slots are appended at the end, which keeps the list in first-hit order; the tie
            // rule below depends on that.
            for (auto& [slot, count] : hits_)
                if (slot == o) {
                    ++count;
                    counted = true;
                    break;
                }
            if (!counted) hits_.emplace_back(o, 1);
        }
    }
    // Most hits wins; on a tie the slot hit first (listed first) keeps it.
    rm::GameObject* detected = nullptr;
    // Counts of 40, 40 and 12 give the first slot, because the second 40 is not greater than the
    // first.
    int most = 0;
    for (const auto& [slot, count] : hits_)
        if (count > most) {
            most = count;
            detected = slot;
        }
    ChangeMaterial(detected);
    return detected;
}

void MergeObject::ChangeMaterial(rm::GameObject* detectedArea) {
    // Over no slot an earlier verdict must not survive: the state falls back to selected, which
    // GatePlaced turns into a return to the old slot.
    if (!detectedArea) {
        currentState = CurrentStates::selected;
        ResetMaterial();
        return;
    }
    MergeHolder* slot = detectedArea->CompareTag(MergeHolder::kTag) ? HolderOf(detectedArea) : nullptr;
    if (!slot) return;
    currentState = DecideOnSlot(*slot);
    ChangeColor(currentState != CurrentStates::onNotAvailableSpot);
}

MergeObject::CurrentStates MergeObject::DecideOnSlot(MergeHolder& slot) const {
    rm::GameObject* onSlot = slot.GetCurrentObject();
    // A slot is taken only if it records an object and has exactly one child. The piece's own slot
    // has lost its child to the lift, so it normally reads as free and the piece can be put back
    // there.
    if (!onSlot || slot.gameObject().childCount() != 1) return CurrentStates::onAvailableSpot;
    const MergeObject* other = onSlot->GetComponent<MergeObject>();
    // Equal level indices are not enough: with levelCount 6, index 5 is the top level and two such
    // pieces refuse each other. The mode's own CanMergeWith is asked last.
    if (other && other != this && other->availableVersion == availableVersion && !IsTopLevel() && CanMergeWith(*other))
        return CurrentStates::onMergeSpot;
    return CurrentStates::onNotAvailableSpot;
}

bool MergeObject::CanMergeWith(const MergeObject&) const { return true; }
bool MergeObject::DropOnSpecialSlot(MergeHolder&) { return false; }

void MergeObject::ChangeColor(bool green) {
    rm::Outline* o = outline.get();
    // The verdict is renewed at each drag step, so the outline is touched only when the colour
    // really changes.
    if (green ? changedGreen : changedRed) return;
    if (o) {
        o->SetWidth(kOutlineWidth);
        o->SetColor(green ? rm::Color{0, 1, 0, 1} : rm::Color{1, 0, 0, 1});
    }
    changedGreen = green;
    changedRed = !green;
}

void MergeObject::ResetMaterial() {
    // Clearing both flags lets the next ChangeColor paint again, even in the colour shown last.
    if (!changedGreen && !changedRed) return;
    if (rm::Outline* o = outline.get()) o->SetWidth(0);
    changedGreen = changedRed = false;
}

void MergeObject::ChangeScale(float target) {
    if (transform().localScale() == rm::Vec3(target)) return;
    // The old tween is killed first, otherwise two tweens would write the same scale. A lift to
    // 1.2 jumps to 1.08 and then grows to 1.2.
    scaleTween_.Kill();
    transform().SetLocalScale(rm::Vec3(0.9f * target));
    scaleTween_ = rm::tween::Scale(transform(), target, 0.1f).SetEase(rm::Ease::Linear).OnComplete([this] {
        scaleTween_ = {};
    });
}

void MergeObject::Placed() {
    // Set before the event is raised, so listeners already find the piece liftable.
    isSelectable = true;
    OnGateObjectPlaced.Raise();
}

void MergeObject::SnapToHolder(float t) {
    MergeHolder* holder = CurrentHolder();
    // currentHolder must be set by the caller; without it nothing moves and isSelectable is left
    // alone.
    if (!holder) return;
    isSelectable = false;
    // Parented before the tweens start, because their targets are in the slot's local space.
    transform().SetParent(&holder->transform(), true);
    ChangeScale(holder->gateScale);
    rm::tween::LocalRotate(transform(), kSnapRotation, t).SetEase(rm::Ease::Linear);
    rm::tween::LocalMove(transform(), holder->localPosition, t).SetEase(rm::Ease::Linear).OnComplete([this] { Placed(); });
}

bool MergeObject::BackToLastHolder() {
    MergeHolder* holder = LastHolder();
    if (!holder) return false;
    // The slot reference goes back the way GateSelected moved it, and the slot is told afterwards,
    // when the piece already names it as current.
    currentHolder = lastHolder;
    lastHolder = nullptr;
    holder->SetCurrentObject(&gameObject());
    return true;
}

void MergeObject::ReturnToLastHolder(float snapTime) {
    if (BackToLastHolder()) SnapToHolder(snapTime);
}

void MergeObject::GatePlaced(rm::GameObject* detectedArea) {
    ResetMaterial();
    OnDropped();
    MergeHolder* slot = HolderOf(detectedArea);
    switch (currentState) {
        // A piece that has never been lifted is put on its first slot here, with no old slot to
        // empty.
        case CurrentStates::notSelected:
            if (!slot) return;
            currentHolder = detectedArea;
            lastHolder = nullptr;
            slot->SetCurrentObject(&gameObject());
            SnapToHolder(kSnapTime);
            break;
        case CurrentStates::selected:
            if (lastHolder && lastHolder->CompareTag(MergeHolder::kTag)) ReturnToLastHolder(kSnapTime);
            break;
        case CurrentStates::onAvailableSpot:
            if (!slot) ReturnToLastHolder(kSnapTime);
            else if (!DropOnSpecialSlot(*slot)) MoveToFreeSlot(*slot);
            break;
        case CurrentStates::onNotAvailableSpot:
            // The return comes first, so OnRefused runs when the slot's bookkeeping is already
            // restored.
            ReturnToLastHolder(kSnapTime);
            OnRefused();
            break;
        case CurrentStates::onMergeSpot:
            if (slot) MergeOnto(*slot);
            else ReturnToLastHolder(kSnapTime);
            break;
    }
}

void MergeObject::MoveToFreeSlot(MergeHolder& slot) {
    // The old slot is emptied before the new one is filled. When a piece is dropped on its own
    // slot the two are the same, and the reverse order would leave it recorded as empty.
    if (MergeHolder* old = LastHolder()) old->SetCurrentObject(nullptr);
    currentHolder = &slot.gameObject();
    lastHolder = nullptr;
    slot.SetCurrentObject(&gameObject());
    isSelectable = false;
    transform().SetParent(&slot.transform(), true);
    ChangeScale(slot.gateScale);
    rm::tween::LocalMove(transform(), slot.localPosition, kSnapTime).SetEase(rm::Ease::Linear).OnComplete([this] {
        Placed();
    });
}

void MergeObject::MergeOnto(MergeHolder& slot) {
    rm::GameObject* onSlot = slot.GetCurrentObject();
    MergeObject* target = onSlot ? onSlot->GetComponent<MergeObject>() : nullptr;
    if (!target) {
        ReturnToLastHolder(kSnapTime);
        return;
    }
    // The target stays on its slot and must not be lifted while this piece flies to it;
    // UpgradeGate makes it selectable again.
    target->isSelectable = false;
    // The result is kept first, the source emptied after: a store written in between holds one
    // piece too many, never one too few.
    OnMergeStarted(slot, *target);
    slot.ReleaseForMerge();
    if (MergeHolder* old = LastHolder()) old->SetCurrentObject(nullptr);
    currentHolder = nullptr;
    lastHolder = nullptr;
    isSelectable = false;
    // This piece has no parent since the lift, so the target's world scale can serve as its local
    // scale.
    ChangeScale(target->transform().lossyScale().x);
    rm::tween::LocalRotate(transform(), kSnapRotation, kSnapTime).SetEase(rm::Ease::Linear);
    // Looked up again when the flight ends, since the target may have been destroyed by then.
    rm::Ref<MergeObject> targetRef = target;
    rm::tween::Move(transform(), target->transform().position(), kSnapTime)
        .SetEase(rm::Ease::Linear)
        .OnComplete([this, targetRef] {
            if (MergeObject* t = targetRef.get()) t->UpgradeGate();
            rm::Destroy(&gameObject());
            OnGateObjectPlaced.Raise();
        });
}

void MergeObject::UpgradeGate() {
    MergeHolder* holder = CurrentHolder();
    if (holder) transform().SetParent(&holder->transform(), true);
    // The level rises before the slot is told, so SetCurrentObject and OnUpgraded see the new one:
    // two pieces of index 0 leave one of index 1.
    ActivateGate(availableVersion + 1);
    if (holder) {
        holder->SetCurrentObject(&gameObject());
        OnUpgraded(*holder);
        Punch(*holder);
    }
    // Not delayed until the punch ends; a lift during it goes through ChangeScale, which kills the
    // punch.
    isSelectable = true;
}

void MergeObject::Punch(const MergeHolder& slot) {
    // The punch has to start from the slot's exact scale, not from wherever an unfinished scale
    // tween left it.
    scaleTween_.Kill();
    transform().SetLocalScale(rm::Vec3(slot.gateScale));
    scaleTween_ = rm::tween::PunchScale(transform(), slot.IsGridSlot() ? kGridPunch : kOtherPunch, kPunchTime,
                                        kPunchVibrato, kPunchElasticity)
                      .OnComplete([this] { scaleTween_ = {}; });
}
