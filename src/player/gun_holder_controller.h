#pragma once
// GunHolderController: marks the object whose children are the character's gun models. It has no
// behaviour of its own.

#include "platform/core/behaviour.h"

class GunHolderController : public rm::Behaviour {
    RM_COMPONENT(GunHolderController)
public:
    void Start() override {}
    void Update() override {}
};
