/*
 * Checks how a Rigidbody moves its object in fixed steps of 0.02 seconds, and how a collider finds
 * the body it belongs to. The motion tests set velocity, forces or flags, run some steps and
 * compare world position and velocity with values worked out by hand. The fixture supplies the
 * engine, the physics world and one non-kinematic body that starts at rest at the origin. The last
 * test takes no step at all, because the body lookup must be right as soon as the hierarchy
 * changes.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/physics.h"

namespace rm::test {
namespace {

// The tolerance absorbs float rounding summed over several steps, yet is far below the smallest
// movement expected here, 0.004.
void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

class RigidbodyTest : public PhysicsTest {
protected:
    // The base class has already added the physics world by now. object must stay declared before
    // body, because members are initialised in declaration order and body is made from it.
    RigidbodyTest() : object(*GameObject::Create("Body")), body(Body(object, false)) {}
    GameObject& object;
    Rigidbody& body;
};

TEST_F(RigidbodyTest, MovesByItsVelocityEachStepWithFrozenAxesHeld) {
    object.transform().SetPosition({0, 1, 0});
    body.SetConstraints(116);  // frozen height and turning, as the idle character's body is
    body.SetVelocity({2, 3, -1});
    body.SetAngularVelocity({1, 1, 1});
    Steps(5);
    ExpectNear(object.transform().position(), {0.2f, 1, -0.1f});
    // The frozen axis has its velocity cleared, not merely ignored: the 3 set for y reads back as
    // 0.
    ExpectNear(body.velocity(), {2, 0, -1});
    EXPECT_FLOAT_EQ(glm::dot(object.transform().rotation(), Quat(1, 0, 0, 0)), 1.f);
}

TEST_F(RigidbodyTest, KinematicAndInactiveBodiesStayWhereTheyAre) {
    // Set before the body turns kinematic and expected to last through both pauses: the final step
    // moves it 1 * 0.02.
    body.SetVelocity({1, 0, 0});
    body.SetIsKinematic(true);
    body.AddForce({100, 0, 0});
    Steps(3);
    ExpectNear(object.transform().position(), {0, 0, 0});
    body.SetIsKinematic(false);
    object.SetActive(false);
    Steps(3);
    ExpectNear(object.transform().position(), {0, 0, 0});
    object.SetActive(true);
    Step();
    ExpectNear(object.transform().position(), {0.02f, 0, 0});  // the kinematic force was dropped
}

struct ForceCase {
    ForceMode mode;
    Vec3 velocityAfterOneStep;  // a body of mass 2 pushed by (10, 0, 0) from rest
};

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStep) {
    const ForceCase cases[] = {
        {ForceMode::Force, {0.1f, 0, 0}},         // 10 / 2 * 0.02
        {ForceMode::Acceleration, {0.2f, 0, 0}},  // 10 * 0.02
        {ForceMode::Impulse, {5, 0, 0}},          // 10 / 2
        {ForceMode::VelocityChange, {10, 0, 0}},
    };
    // With a mass other than 1, the modes that divide by mass give results different from those
    // that do not.
    body.SetMass(2);
    for (const ForceCase& c : cases) {
        // The body is shared by all cases, so each one starts again from rest; its position drifts
        // on but is not compared.
        body.SetVelocity({0, 0, 0});
        body.AddForce({10, 0, 0}, c.mode);
        Step();
        ExpectNear(body.velocity(), c.velocityAfterOneStep);
        Step();  // a force lasts one step
        ExpectNear(body.velocity(), c.velocityAfterOneStep);
    }
}

TEST_F(RigidbodyTest, GravityPullsOnlyBodiesThatAskForIt) {
    Steps(2);
    ExpectNear(object.transform().position(), {0, 0, 0});
    body.SetUseGravity(true);
    Physics::SetGravity({0, -10, 0});
    Step();
    ExpectNear(body.velocity(), {0, -0.2f, 0});
    // Velocity is updated before position: -10 * 0.02 gives -0.2, then -0.2 * 0.02 gives -0.004.
    // Moving first would leave the body at 0 after this step.
    ExpectNear(object.transform().position(), {0, -0.004f, 0});
}

TEST_F(RigidbodyTest, ABodyUnderAParentMovesInWorldSpace) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetEulerAngles({0, 90, 0});
    holder->transform().SetLocalScale({2, 2, 2});
    object.transform().SetParent(&holder->transform(), true);
    body.SetVelocity({0, 0, 1});
    Steps(10);
    // 1 * 0.02 * 10 steps along world z. Were the velocity taken in the parent's space, its
    // quarter turn and scale of 2 would send the body 0.4 along x.
    ExpectNear(object.transform().position(), {0, 0, 0.2f});
}

// A collider keeps the body it found; each change that could give it another must be seen: a
// body added above it, the body destroyed, the collider moved under another body, and away.
TEST_F(RigidbodyTest, AColliderFindsTheBodyOfItsHierarchyAsItChanges) {
    GameObject& holder = *GameObject::Create("Holder");
    GameObject& part = *GameObject::Create("Part", &holder.transform());
    Collider& collider = part.AddComponent<BoxCollider>();
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    Rigidbody& held = holder.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.attachedRigidbody(), &held) << "a body added to a parent";
    part.transform().SetParent(&object.transform());
    EXPECT_EQ(collider.attachedRigidbody(), &body) << "moved under another body";
    part.transform().SetParent(&holder.transform());
    EXPECT_EQ(collider.attachedRigidbody(), &held) << "moved back";
    // Destroyed at once, so a pointer the collider still kept would dangle.
    DestroyImmediate(&held);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr) << "its body destroyed";
    Rigidbody& own = part.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.attachedRigidbody(), &own) << "a body of its own";
}

}  // namespace
}  // namespace rm::test
