#pragma once
// RunnerMergeGateController: a piece of equipment of one of two kinds (a weapon, a metal armour)
// with a level from 1 to 6, lying on a slot of the runner-merge grid. It drags and merges by the
// shared merge rules; in addition, dropped on the equip slot it is equipped when it is better
// than what its kind has equipped, and goes back to its own slot, lit as equipped.

#include "modes/merge/merge_object.h"
#include "platform/core/event.h"

class RunnerHolderController;

class RunnerMergeGateController : public MergeObject {
    RM_COMPONENT(RunnerMergeGateController)
public:
    enum class ObjectTypes : int32_t { ObjectType1 = 0, ObjectType2 = 1 };
    enum class AvailableVersions : int32_t { one = 0, two = 1, three = 2, four = 3, five = 4, six = 5 };

    static constexpr int kLevelCount = 6;
    static constexpr const char* kType1Tag = "ObjectType1";

    /// The equipped level of a kind changed (the runner's look follows it).
    inline static rm::Event<ObjectTypes> ResetSkin;

    // Editor-set (the template's).
    ObjectTypes objectType = ObjectTypes::ObjectType1;

    const MergeRules& Rules() const override;
    /// Shows the model of level INDEX (children 0 to 5) and writes the level on the label (the
    /// last child's first child).
    void ActivateGate(int index) override;
    void ActivateGate(AvailableVersions version) { ActivateGate(static_cast<int>(version)); }
    AvailableVersions GetAvailableVersion() const { return static_cast<AvailableVersions>(availableVersion); }

    /// Unequips the kind: its stored level returns to 1 and ResetSkin is raised.
    void ResetSkinFunc();
    /// Green when the object beats the equipped level of its kind, red otherwise.
    rm::Color GetColors() const;

    /// The kind, by the template's tag as the equip rules read it.
    bool IsFirstKind() const;
    /// The preference key of the equipped level of KIND.
    static const std::string& EquippedKey(ObjectTypes kind);
    /// The stored equipped level of KIND (1 when none is equipped).
    static int EquippedLevel(ObjectTypes kind);

protected:
    CurrentStates DecideOnSlot(MergeHolder& slot) const override;
    bool CanMergeWith(const MergeObject& other) const override;
    bool DropOnSpecialSlot(MergeHolder& slot) override;
    void OnLifted() override;
    void OnMergeStarted(MergeHolder& slot, MergeObject& target) override;
    void OnRefused() override;
    void OnUpgraded(MergeHolder& slot) override;

private:
    int Level() const { return availableVersion + 1; }
    ObjectTypes Kind() const { return IsFirstKind() ? ObjectTypes::ObjectType1 : ObjectTypes::ObjectType2; }
};
