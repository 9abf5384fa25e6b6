#pragma once
// IdlePlayerController: the arcade-idle character. While the gameplay panel shows, the panel's
// joystick drives its body's velocity (and it faces where it walks); lifting the finger stops it
// in that same step. Collect zones hand it resources, stacked on its back with the newest at the
// bottom, up to a capacity (a full sign then floats over it); building zones take from the stack
// what they still need. It tells a zone tagged "Zone" when it steps in and out.

#include <vector>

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

    // Run-time.
    rm::Ref<rm::Rigidbody> rb;
    rm::Ref<rm::Animator> anim;
    rm::Ref<rm::FloatingJoystick> joystick;
    bool canPlayerMove = false;
    std::vector<ResourcePair> collectedResources;  // index 0 is the newest

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(rm::Collider& other) override;
    void OnTriggerExit(rm::Collider& other) override;

    void SetGameplayPanelVariable();
    void UnsetGameplayPanelVariable();

    /// Room for one more resource.
    bool isAvailableForResource() const;
    /// A pick-up: RESOURCE (of kind DATA) joins the bottom of the stack.
    void GetResource(rm::GameObject& resource, const rm::Ref<ArcadeIdleResources>& data);
    /// A hand-over: the first carried resource that ZONE still needs goes to it; nothing when
    /// none does.
    void RequestResource(GenerateZoneController& zone);
    /// Moves the stack into place and shows or hides the full sign.
    void AdjustPositionsOfResources();

private:
    void PlaceSign();
    float CollectTime() const;
};
