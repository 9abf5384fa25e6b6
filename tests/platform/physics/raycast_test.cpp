/*
 * Checks which collider a ray reports, and at what distance, point and normal. Most tests stack
 * unit boxes on the y axis and shoot down from (0, 10, 0), comparing the name of the object hit; a
 * table of shapes is shot along -z instead. Colliders enter the physics world, and follow their
 * transforms, only at a fixed step or an explicit SyncTransforms, so each scene is stepped before
 * it is queried. Layer names are shared state that is reset after each test.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/core/layers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"

namespace rm::test {
namespace {

class RaycastTest : public PhysicsTest {
protected:
    ~RaycastTest() override { LayerMask::ResetToDefaults(); }
    // The layer name is looked up here, so a test must define its own layers before placing a box
    // on them.
    GameObject& BoxOn(const std::string& name, const Vec3& at, const char* layer,
                      bool trigger = false) {
        GameObject& o = Box(name, at, trigger);
        o.SetLayer(LayerMask::NameToLayer(layer));
        return o;
    }
    /// The name of what a downward ray from (0, 10, 0) hits, or "".
    std::string Down(uint32_t mask, float length = kUnlimitedDistance) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, length, mask)) return "";
        return hit.gameObject()->name();
    }
};

// A magnet above a chained gate (LayerGate, 9) that stands on a sand money box (SandMoneyBox,
// 12), over a plain floor.
TEST_F(RaycastTest, LayerMaskedRayReturnsTheNearestHit) {
    LayerMask::Define(9, "LayerGate");
    LayerMask::Define(12, "SandMoneyBox");
    BoxOn("Floor", {0, 0, 0}, "Default");
    BoxOn("SandBox", {0, 2, 0}, "SandMoneyBox");
    BoxOn("Gate", {0, 4, 0}, "LayerGate");
    Step();
    const uint32_t both = LayerMask::GetMask({"LayerGate", "SandMoneyBox"});
    EXPECT_EQ(Down(both), "Gate");
    // The gate is nearer, but its layer is not in the mask, so the ray passes through it.
    EXPECT_EQ(Down(LayerMask::GetMask({"SandMoneyBox"})), "SandBox");
    EXPECT_EQ(Down(LayerMask::GetMask({"Default"})), "Floor");
    EXPECT_EQ(Down(Physics::kDefaultRaycastLayers), "Gate");
    EXPECT_EQ(Down(both, 5.4f), "");  // the gate's top is 5.5 below the origin
    // The length limit is inclusive: the gate reaches from 3.5 to 4.5, and a ray of exactly 10 -
    // 4.5 = 5.5 still touches its top.
    EXPECT_EQ(Down(both, 5.5f), "Gate");

    RaycastHit hit;
    // The direction has length 3, yet the distance is still 5.5: it is measured in world units,
    // not in multiples of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -3, 0}, hit, kUnlimitedDistance, both));
    EXPECT_FLOAT_EQ(hit.distance, 5.5f);
    EXPECT_FLOAT_EQ(hit.point.y, 4.5f);
    EXPECT_FLOAT_EQ(hit.normal.y, 1.f);
    EXPECT_EQ(hit.collider.get(), hit.gameObject()->GetComponent<BoxCollider>());
}

TEST_F(RaycastTest, TriggersAreHitUnlessTurnedOff) {
    BoxOn("Floor", {0, 0, 0}, "Default");
    BoxOn("Zone", {0, 4, 0}, "Default", true);
    Step();
    const uint32_t all = LayerMask::kEverything;
    EXPECT_EQ(Down(all), "Zone");
    RaycastHit hit;
    // Ignore applies to this one call. The switch below changes the default, which Down relies on
    // because it passes no trigger option.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, kUnlimitedDistance, all,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name(), "Floor");
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Down(all), "Floor");
}

TEST_F(RaycastTest, ARayFromInsideAColliderPassesOverIt) {
    BoxOn("Floor", {0, 0, 0}, "Default");
    // Spans y from 9.5 to 10.5, so the ray starts inside it and would otherwise meet it before the
    // floor.
    BoxOn("Around", {0, 10, 0}, "Default");
    Step();
    EXPECT_EQ(Down(LayerMask::kEverything), "Floor");
}

TEST_F(RaycastTest, SeesTheWorldAsTheLastStepLeftIt) {
    GameObject& gate = BoxOn("Gate", {0, 4, 0}, "Default");
    EXPECT_EQ(Down(LayerMask::kEverything), "") << "not in the world before a step";
    Step();
    gate.transform().SetPosition({5, 4, 0});
    // The transform has moved, but the query still sees the pose of the last step until
    // SyncTransforms copies the new one over.
    EXPECT_EQ(Down(LayerMask::kEverything), "Gate");
    Physics::SyncTransforms();
    EXPECT_EQ(Down(LayerMask::kEverything), "");
    gate.transform().SetPosition({0, 4, 0});
    Step();
    // Disabling also takes effect through a step, which is why one follows before the query.
    gate.GetComponent<BoxCollider>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Down(LayerMask::kEverything), "");
}

// Only the grand-parent moves; the collider's own transform is never touched. Moving it twice
// around a sync must carry the collider both times, and back again.
TEST_F(RaycastTest, AColliderFollowsItsGrandParent) {
    GameObject& rig = *GameObject::Create("Rig");
    GameObject* hips = GameObject::Create("Hips", &rig.transform());
    // Keeps the world placement, so the torso stays at (0, 4, 0) under the ray.
    BoxOn("Torso", {0, 4, 0}, "Default").transform().SetParent(&hips->transform(), true);
    const uint32_t all = LayerMask::kEverything;
    Step();
    EXPECT_EQ(Down(all), "Torso");
    // Shifts the torso to x from 4.5 to 5.5, clear of the ray at x = 0.
    rig.transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Down(all), "") << "moved away with the rig";
    rig.transform().SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    EXPECT_EQ(Down(all), "Torso") << "back over the ray";
    rig.transform().SetPosition({5, 0, 0});
    Step();
    EXPECT_EQ(Down(all), "") << "a second move in the same frame still reaches it";
}

TEST_F(RaycastTest, BadRaysFindNothing) {
    BoxOn("Floor", {0, 0, 0}, "Default");
    Step();
    RaycastHit hit;
    // In turn: no direction, no length, a negative length, and a ray that points away from the
    // floor.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 0));
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, -5));
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 1, 0}, hit));
    // None of the misses has filled in the hit.
    EXPECT_FALSE(hit.collider);
}

// Each shape, placed and scaled, entered by a ray along -z from z = 10.
struct ShapeCase {
    // distance and normal are compared only when hits is true; a case that misses leaves them at
    // zero.
    const char* name;
    std::function<void(GameObject&)> make;
    Vec3 position, eulerDegrees, scale;
    Vec3 rayOrigin;
    bool hits;
    float distance;
    Vec3 normal;
};

// Takes the parameter through WithParamInterface because RaycastTest is already a gtest fixture;
// TestWithParam would bring in a second Test base.
class RayShape : public RaycastTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(RayShape, EntersWhereTheShapeIs) {
    const ShapeCase& c = GetParam();
    GameObject* o = GameObject::Create(c.name);
    o->transform().SetPosition(c.position);
    o->transform().SetEulerAngles(c.eulerDegrees);
    o->transform().SetLocalScale(c.scale);
    c.make(*o);
    Step();
    RaycastHit hit;
    const bool got = Physics::Raycast(c.rayOrigin, {0, 0, -1}, hit);
    // Fatal, so a wrong result stops here instead of comparing fields of a hit that was not
    // expected.
    ASSERT_EQ(got, c.hits);
    if (!got) return;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
}

// The world radius follows the largest scale: with (1, 3, 2) it is 3 and the distance 10 - 3 = 7.
// A ray at y = 1.01 just misses the unscaled sphere.
void Sphere(GameObject& o) { o.AddComponent<SphereCollider>().SetRadius(1); }
// Axis 0 is x, 1 is y and 2 is z. The height of 3 includes both caps, so end on the surface is at
// 1.5 and the distance 8.5; stretched twice along z it is at 3 and the distance 7. From the side,
// y = 0.9 meets the straight part, which ends at 1. At y = 1.3 the ray is 0.3 above the cap's
// centre and enters at z = 0.4, giving the normal (0, 0.6, 0.8).
void CapsuleAlong(GameObject& o, int axis) {
    auto& c = o.AddComponent<CapsuleCollider>();
    c.SetRadius(0.5f);
    c.SetHeight(3);
    c.SetDirection(axis);
}
// The box spans z from 0 to 2 locally. Its case scales z by 2, centre included, and places it at z
// = -1, so the front face is at 2 * 2 - 1 = 3 and the distance is 7.
void OffsetBox(GameObject& o) {
    auto& b = o.AddComponent<BoxCollider>();
    b.SetSize({2, 2, 2});
    b.SetCenter({0, 0, 1});
}

const Vec3 kOne{1, 1, 1};
const Vec3 kNone{0, 0, 0};

// The box turned by 45 degrees points an edge at the ray, at z = sqrt(0.5), about 0.707. At x =
// 0.2 the slanted face lies 0.2 further back, so the distance is 10 - (0.707 - 0.2), about 9.493,
// and the normal points halfway between +x and +z. The missed box ends at x = 0.5, short of the
// ray at 0.6.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShape,
    ::testing::Values(
        ShapeCase{"Sphere", Sphere, kNone, kNone, kOne, {0, 0, 10}, true, 9, {0, 0, 1}},
        ShapeCase{"SphereScaledByLargestAxis",
                  Sphere,
                  kNone,
                  kNone,
                  {1, 3, 2},
                  {0, 0, 10},
                  true,
                  7,
                  {0, 0, 1}},
        ShapeCase{"SphereGrazed", Sphere, kNone, kNone, kOne, {0, 1.01f, 10}, false, 0, kNone},
        ShapeCase{"CapsuleAcross",
                  [](GameObject& o) { CapsuleAlong(o, 1); },
                  kNone,
                  kNone,
                  kOne,
                  {0, 0.9f, 10},
                  true,
                  9.5f,
                  {0, 0, 1}},
        ShapeCase{"CapsuleCap",
                  [](GameObject& o) { CapsuleAlong(o, 1); },
                  kNone,
                  kNone,
                  kOne,
                  {0, 1.3f, 10},
                  true,
                  10 - std::sqrt(0.25f - 0.09f),
                  {0, 0.6f, 0.8f}},
        ShapeCase{"CapsuleEndOn",
                  [](GameObject& o) { CapsuleAlong(o, 2); },
                  kNone,
                  kNone,
                  kOne,
                  {0, 0, 10},
                  true,
                  8.5f,
                  {0, 0, 1}},
        ShapeCase{"CapsuleTurnedEndOn",
                  [](GameObject& o) { CapsuleAlong(o, 0); },
                  kNone,
                  {0, 90, 0},
                  kOne,
                  {0, 0, 10},
                  true,
                  8.5f,
                  {0, 0, 1}},
        ShapeCase{"CapsuleStretched",
                  [](GameObject& o) { CapsuleAlong(o, 2); },
                  kNone,
                  kNone,
                  {1, 1, 2},
                  {0, 0, 10},
                  true,
                  7,
                  {0, 0, 1}},
        ShapeCase{"BoxCentreScaled",
                  OffsetBox,
                  {0, 0, -1},
                  kNone,
                  {1, 1, 2},
                  {0, 0, 10},
                  true,
                  7,
                  {0, 0, 1}},
        ShapeCase{"BoxTurned45",
                  [](GameObject& o) { o.AddComponent<BoxCollider>(); },
                  kNone,
                  {0, 45, 0},
                  kOne,
                  {0.2f, 0, 10},
                  true,
                  10.2f - std::sqrt(0.5f),
                  {0.7071068f, 0, 0.7071068f}},
        ShapeCase{"BoxMissed",
                  [](GameObject& o) { o.AddComponent<BoxCollider>(); },
                  kNone,
                  kNone,
                  kOne,
                  {0.6f, 0, 10},
                  false,
                  0,
                  kNone}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// Both boxes are met at the same distance, 9.5, so creation order settles the answer and keeps it
// repeatable.
TEST_F(RaycastTest, EqualDistancesGoToTheOlderCollider) {
    BoxOn("First", {0, 0, 0}, "Default");
    BoxOn("Second", {0, 0, 0}, "Default");
    Step();
    EXPECT_EQ(Down(LayerMask::kEverything), "First");
}

}  // namespace
}  // namespace rm::test
