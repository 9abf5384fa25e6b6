#pragma once
// StackableReward: the money a stackable pays once it is filled up by the runner's shots.

#include "platform/core/behaviour.h"

class StackableReward : public rm::Behaviour {
    RM_COMPONENT(StackableReward)
public:
    float moneyAmount = 5;
    bool paid = false;

    /// Pays the money once: it flies to the counter and is stored.
    void Pay();
};
