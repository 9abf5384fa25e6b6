#pragma once
// BulletHolderController: a holder of ammo with an editor level; it has no behaviour yet.

#include "platform/core/behaviour.h"

class AmmoFieldController;

class BulletHolderController : public rm::Behaviour {
    RM_COMPONENT(BulletHolderController)
public:
    int initialLevel = 0;  // editor

    void Awake() override {}
    void SetBulletFieldAndLevel(int /*level*/, AmmoFieldController* /*ammoField*/) {}
};
