#pragma once
// ShooterGateController: a gate across the track whose number grows with every bullet that hits
// it; running through it adds the number to the gun's range or a third of it to the fire rate.
// A locked gate fills its two side bars with hits; a moving gate swings sideways all level.

#include <string>

#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "shootables/buff_gate.h"

namespace rm {
class Image;
class MeshRenderer;
class TextMesh3D;
}  // namespace rm

class ShooterGateController : public BuffGate {
    RM_COMPONENT(ShooterGateController)
public:
    // Editor-set (the buff and its amount are BuffGate's).
    bool shouldIncreaseAmountPerLevel = false;
    bool isMovingGate = true;
    int numOfIncreasePerLevel = 4;
    float increasePerLevelMultiplier = 1;
    rm::Ref<rm::TextMesh3D> GateText;
    bool isLockedGate = false;
    float shootAmountToUnlock = 5;
    rm::Color GatePositiveColor{0.2f, 0.8f, 0.3f, 1};
    rm::Color GateNegativeColor{0.9f, 0.2f, 0.2f, 1};
    rm::Ref<rm::MeshRenderer> gateInnerPart;
    rm::Ref<rm::Image> leftSlider;
    rm::Ref<rm::Image> rightSlider;
    std::string positiveSliderImage;  // sprite asset names
    std::string negativeSliderImage;

    // Run-time.
    int totalShootAmount = 0;

    void Awake() override;
    void Start() override;
    /// An edited number or buff shows at once.
    void OnValidate() override { AssignGateText(); }

    /// A bullet hit with the bullet's damage.
    void IncrementGateAmount(float amount = 1);
    /// The character ran through: applies the buff once and takes the gate away.
    void DeactivateGate(bool shouldShowEffects = true) override;
    /// Another gate of the same double gate was taken: this one vanishes, giving nothing.
    void DismissGate();

    void AssignGateText() override;
    virtual void AssignGateModel();
    /// "FireRate" -> "Fire Rate": a blank before every capital, none in front.
    static std::string ParseGateBuffName(const std::string& curGateName);
    void IncreaseGateAmountPerLevel(int level, float multiplier);
    void MoveTarget();
};
