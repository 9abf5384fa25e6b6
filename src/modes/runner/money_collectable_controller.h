#pragma once
// MoneyCollectableController: a pickup on the runner track worth an amount of money, taken once
// when the runner touches it.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace rm {
class BoxCollider;
}

class MoneyCollectableController : public rm::Behaviour {
    RM_COMPONENT(MoneyCollectableController)
public:
    float moneyAmount = 1;
    rm::Ref<rm::BoxCollider> boxCollider;  // found on the same object on the first frame

    void Start() override;
    /// The runner touched it: its collider goes off and the money flies to the counter.
    void MoneyCollected();
};
