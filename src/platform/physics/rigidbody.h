#pragma once
// Rigidbody: makes its object (and the colliders on it and below it) a moving body.
//
// A body that is not kinematic is moved by its velocity at every physics step, after the
// FixedUpdates; a kinematic one is moved only by whoever sets its transform. Either kind lets
// its colliders raise trigger contacts with colliders that have no body. Bodies do not push
// each other: contacts are reported, never resolved, which is all the game asks of them.
// Gravity is off unless asked for: the game's bodies run on velocities and frozen heights.

#include <cstdint>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

namespace rm {

/// Constraint flags; combine with |. 116 = FreezePositionY | FreezeRotation.
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 2,
    kFreezePositionY = 4,
    kFreezePositionZ = 8,
    kFreezeRotationX = 16,
    kFreezeRotationY = 32,
    kFreezeRotationZ = 64,
    kFreezePosition = 14,
    kFreezeRotation = 112,
    kFreezeAll = 126,
};

enum class ForceMode {
    Force,           // mass * units / s^2, spread over the step
    Acceleration,    // units / s^2, mass ignored
    Impulse,         // mass * units / s, at once
    VelocityChange,  // units / s, at once, mass ignored
};

class Rigidbody final : public Behaviour {
    RM_COMPONENT(Rigidbody)
public:
    Rigidbody() { ++census_; }
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// Moves whenever a body is made or destroyed anywhere: colliders keep the body they found
    /// while it and the hierarchy stay as they were.
    static uint64_t census() { return census_; }

    /// World velocity in units per second.
    Vec3 velocity() const { return velocity_; }
    void SetVelocity(const Vec3& v) { velocity_ = v; }
    /// World angular velocity in radians per second.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vec3& w) { angularVelocity_ = w; }

    /// Applied at the next physics step (this one, when called from FixedUpdate). Ignored while
    /// kinematic.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    /// The RigidbodyConstraints flags (an int, as stored in content: 116 freezes y and turning).
    int constraints() const { return constraints_; }
    void SetConstraints(int flags) { constraints_ = flags & kFreezeAll; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic) { isKinematic_ = kinematic; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool gravity) { useGravity_ = gravity; }
    float mass() const { return mass_; }
    /// Mass in kilograms; values below 1e-7 are raised to it.
    void SetMass(float mass) { mass_ = mass < 1e-7f ? 1e-7f : mass; }
    /// Linear damping per second (0: none).
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }

    /// Moves the body by one step of DT seconds (the collision world calls it).
    void Integrate(float dt, const Vec3& gravity);

    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 pendingAcceleration_{0, 0, 0};  // forces of this step, per unit of mass
    Vec3 pendingVelocityChange_{0, 0, 0};
    int constraints_ = kFreezeNone;
    bool isKinematic_ = false;
    bool useGravity_ = false;
    float mass_ = 1;
    float drag_ = 0;
    bool listed_ = false;  // in the world's list of bodies; never copied
    inline static uint64_t census_ = 0;
};

}  // namespace rm
