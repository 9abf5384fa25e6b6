#pragma once
// MaxTextController: a full sign that floats over its parent (the character), upright and
// unturned, whichever way the parent faces.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class MaxTextController : public rm::Behaviour {
    RM_COMPONENT(MaxTextController)
public:
    /// Where a sign sits over the object it follows.
    static constexpr rm::Vec3 kOffset{0, 2.5f, -2};

    rm::Ref<rm::Transform> followed;  // the parent, taken on the first frame

    void Start() override;
    void Update() override;
};
