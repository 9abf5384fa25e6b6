#pragma once
// RunFinishController: the finish line at the end of a runner-merge track. A runner that reaches
// it completes the level and earns its money.

#include "platform/core/behaviour.h"

class RunFinishController : public rm::Behaviour {
    RM_COMPONENT(RunFinishController)
public:
    static constexpr const char* kTag = "Finish";
    float moneyAmount = 50;
};
