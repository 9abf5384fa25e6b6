#pragma once
// ShooterGateController: a gate across the track whose number grows with every bullet that hits
// it; running through it adds the number to the gun's range or a third of it to the fire rate.
// A locked gate fills its two side bars with hits; a moving gate swings sideways all level.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "shootables/gate_buff_type.h"

namespace rm {
class Image;
class MeshRenderer;
class TextMesh3D;
}  // namespace rm
class DoubleGateManager;

class ShooterGateController : public rm::Behaviour {
    RM_COMPONENT(ShooterGateController)
public:
    // Editor-set.
    GateBuffType currentGateBuffType = GateBuffType::Speed;
    float BuffAmount = 0;  // the gate's number; changes at run time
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
    float gateAmountTimer = 0;
    bool isDeactivated = false;
    rm::Vec3 startScale{1, 1, 1};
    bool isDoubleGate = false;
    rm::Ref<DoubleGateManager> doubleGateManager;

    void Awake() override;
    void Start() override;
    /// An edited number or buff shows at once.
    void OnValidate() override { AssignGateText(); }

    /// A bullet hit with the bullet's damage.
    void IncrementGateAmount(float amount = 1);
    /// The character ran through: applies the buff once and takes the gate away.
    virtual void DeactivateGate(bool shouldShowEffects = true);
    /// Raises the number by AMOUNT every COOLDOWN seconds when called every frame.
    void BuffGateAmount(float cooldown, float amount = 1);
    /// Another gate of the same double gate was taken: this one vanishes, giving nothing.
    void DismissGate();

    virtual void AssignGateText();
    virtual void AssignGateModel();
    /// "FireRate" -> "Fire Rate": a blank before every capital, none in front.
    static std::string ParseGateBuffName(const std::string& curGateName);
    void IncreaseGateAmountPerLevel(int level, float multiplier);
    void MoveTarget();

    bool IsDeactivated() const { return isDeactivated; }
    float GetBuffAmount() const { return BuffAmount; }
    GateBuffType GetGateBuffType() const { return currentGateBuffType; }
};
