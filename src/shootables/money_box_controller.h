#pragma once
// MoneyBoxController: a box shot during gun control. Every bullet squashes it, flips its lid and
// scatters one coin per point of damage around it; the character collects them all on arrival.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

class MoneyBoxController : public rm::Behaviour {
    RM_COMPONENT(MoneyBoxController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> moneyPrefab;
    rm::Ref<rm::GameObject> moneyBox;  // the body, idling until the first hit
    rm::Ref<rm::GameObject> upperPart;  // the lid, turned about its local X

    // Run-time.
    rm::Vec3 moneyBoxScale{1, 1, 1};
    std::vector<rm::Ref<rm::GameObject>> collectedMoney;  // coins on the ground, oldest first

    void Start() override;

    /// A bullet hit with AMOUNT damage: one coin per point, rounded up.
    void SpreadMoney(float amount = 1);
    /// The character arrived: every scattered coin is counted and the box goes.
    void GetAllMoneyReward();
};
