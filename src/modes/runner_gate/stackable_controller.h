#pragma once
// IStackable and StackableController: an object on the runner track that fills up with hits up
// to a maximum, showing its fill on a slider and as a number. A full one ignores further hits.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

namespace rm {
class Image;
class TextMesh3D;
class Transform;
}  // namespace rm

class IStackable {
public:
    virtual ~IStackable() = default;
    virtual void Stack(float damageAmount) = 0;
    virtual void SetSlider(float fillAmount, float duration, bool shouldDeactiveWhenFull) = 0;
    virtual void SetText(float amount) = 0;
    virtual void Bounce() = 0;
};

class StackableController : public rm::Behaviour, public IStackable {
    RM_COMPONENT(StackableController)
public:
    // Editor-set.
    bool isSliderActive = true;
    bool isTextActive = true;
    float maxStackCount = 10;
    float currentStackCount = 0;  // the start value, then the fill so far
    rm::Ref<rm::Transform> sliderParent;
    rm::Ref<rm::Transform> textParent;
    rm::Ref<rm::Image> slider;
    rm::Ref<rm::TextMesh3D> text;

    // Run-time.
    rm::Vec3 startScale{1, 1, 1};

    void Start() override;

    /// A hit worth DAMAGEAMOUNT; ignored once full (the last hit may pass the maximum).
    void Stack(float damageAmount) override;
    void SetSlider(float fillAmount, float duration, bool shouldDeactiveWhenFull) override;
    void SetText(float amount) override;
    void Bounce() override;

    bool IsFull() const { return currentStackCount >= maxStackCount; }
};
