#pragma once
// RunnerHolderController: a slot of the runner-merge mode. A grid slot holds one piece of
// equipment and stores it under its own name, so the layout outlives the program: the vector
// (kind + 1, level), (0, 0) when empty, and the name + "0" flag when it holds the equipped piece
// of its kind. A slot's name begins with two digits n naming its light, child n - 1 of the
// manager's Grid. The equip slot takes no piece: a better piece dropped on it is equipped.
//
// Stored entries are outside input: a kind other than 1 or 2, a level outside 1 to 6 or a flag
// on a slot whose name has no number is dropped with a log line naming the slot and the key.

#include "modes/merge/merge_holder.h"
#include "modes/runner_merge/runner_merge_gate_controller.h"

class RunnerHolderController : public MergeHolder {
    RM_COMPONENT(RunnerHolderController)
public:
    using ObjectTypes = RunnerMergeGateController::ObjectTypes;

    void Awake() override;
    void Start() override;

    /// Lifts the piece unless it is the equipped one of its kind.
    rm::GameObject* IsHolderSelectable() override;
    /// As the slot does, and stores the layout vector under the slot's name.
    void SetCurrentObject(rm::GameObject* object) override;
    /// Stores (KIND + 1, LEVELINDEX + 1) under the slot's name.
    void StoreLayout(ObjectTypes kind, int levelIndex) const;

    /// Whether this slot holds the equipped piece of its kind; switches its light to match.
    bool GetBaseHolder();
    /// Stores the flag, switches the light, and when ON records the slot as the equipped slot of KIND.
    void SetBaseHolder(bool on, ObjectTypes kind = ObjectTypes::ObjectType1);
    /// Unequips: the flag off, and the piece's kind back to level 1.
    void Back2theArea();

    /// The key of the equipped flag.
    std::string EquippedFlagKey() const { return gameObject().name() + "0"; }
    /// The light number from the slot's name's first two digits, or 0 when they are no number.
    int LightNumber() const;

private:
    void RestoreLayout();
    void SwitchLight(bool on);
};
