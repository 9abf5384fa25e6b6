#pragma once
// AmmoFieldController: a group of ammo pieces (its direct children tagged "Ammo") with a sign that
// shows the field's power and how many pieces are left.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace rm {
class TextMesh3D;
}

class AmmoFieldController : public rm::Behaviour {
    RM_COMPONENT(AmmoFieldController)
public:
    rm::Ref<rm::TextMesh3D> levelText;   // editor: "Power " and the field power
    rm::Ref<rm::TextMesh3D> amountText;  // editor: pieces left "/" pieces at the start
    int fieldPower = 0;                  // editor: only shown
    int ammoCount = 0;
    int currentAmmoCount = 0;

    void Start() override;

    /// One piece of this field was taken.
    void DecreaseAmmoCount();
};
