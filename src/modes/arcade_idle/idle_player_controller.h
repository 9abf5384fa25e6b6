#pragma once
// IdlePlayerController: the arcade-idle character. While the gameplay panel shows, the panel's
// joystick drives its body's velocity (and it faces where it walks); lifting the finger stops it
// in that same step. Collect zones hand it resources, stacked on its back with the newest at the
// bottom, up to a capacity (a full sign then floats over it); building zones take from the stack
// what they still need. It tells a zone tagged "Zone" when it steps in and out, and stops at the
// edges of the level's map. Two stored upgrades bought with money make it walk faster and carry
// more, from level to level.

#include <vector>

#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "modes/arcade_idle/arcade_idle_resources.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace rm {
class Animator;
class FloatingJoystick;
class Rigidbody;
}  // namespace rm

class GenerateZoneController;

class IdlePlayerController : public rm::Behaviour {
    RM_COMPONENT(IdlePlayerController)
public:
    /// Raised when the gameplay panel shows (the panel then shows its joystick).
    inline static rm::Event<> OnIdlePlayerActive;
    /// Frozen y position and x, y, z rotation.
    static constexpr int kConstraints = 116;

    // Editor-set.
    rm::Ref<FloatVariable> playerSpeed;
    rm::Ref<rm::Transform> collectedResourceTarget;  // the anchor on the back
    float maxResourceCapacity = 3;
    rm::Ref<rm::GameObject> maxText;  // the full sign
    // Lasting upgrades: the value at the stored level multiplies the walking speed, and adds to
    // what the character can carry. Without them, 1 and 0.
    rm::Ref<UpgradeVariable> speedUpgrade;
    rm::Ref<UpgradeVariable> capacityUpgrade;

    // Run-time.
    rm::Ref<rm::Rigidbody> rb;
    rm::Ref<rm::Animator> anim;
    rm::Ref<rm::FloatingJoystick> joystick;
    bool canPlayerMove = false;
    std::vector<ResourcePair> collectedResources;  // index 0 is the newest

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(rm::Collider& other) override;
    void OnTriggerExit(rm::Collider& other) override;

    void SetGameplayPanelVariable();
    void UnsetGameplayPanelVariable();

    /// Room for one more resource.
    bool isAvailableForResource() const;
    /// What the character can carry: maxResourceCapacity plus the capacity upgrade's value.
    float Capacity() const;
    /// Walking speed: the speed asset's value (5 without one) times the speed upgrade's value.
    float Speed() const;
    /// The character has walked since the level began.
    bool hasWalked() const { return walked_; }
    /// A pick-up: RESOURCE (of kind DATA) joins the bottom of the stack.
    void GetResource(rm::GameObject& resource, const rm::Ref<ArcadeIdleResources>& data);
    /// A hand-over: the first carried resource that ZONE still needs goes to it; nothing when
    /// none does.
    void RequestResource(GenerateZoneController& zone);
    /// Moves the stack into place and shows or hides the full sign.
    void AdjustPositionsOfResources();

private:
    bool walked_ = false;
    rm::Subscriptions subscriptions_;  // the gameplay panel and the joystick
    void PlaceSign();
    float CollectTime() const;
};
