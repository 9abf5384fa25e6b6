#pragma once
// StackableReward: the money a stackable pays. Filled up by the runner's shots it pays all of it
// at once; passed by the runner before it is full, it pays for the fill it reached: its money
// times its fill over its maximum, rounded down to whole coins (a crate worth 10 passed at 7 of
// 10 pays 7). It pays once either way.

#include "platform/core/behaviour.h"

class StackableController;

class StackableReward : public rm::Behaviour {
    RM_COMPONENT(StackableReward)
public:
    /// How far past the stackable (world z) the runner must be for it to count as passed.
    static constexpr float kPassedBy = 1.5f;

    float moneyAmount = 5;
    bool paid = false;

    void Update() override;

    /// Pays the money once: it flies to the counter and is stored.
    void Pay();
    /// The money for a fill of FILL out of MAXIMUM: whole coins, rounded down, never past the full amount.
    int PartFor(float fill, float maximum) const;

private:
    void PayCoins(float amount);
};
