/*
 * Checks the geometry and bookkeeping of Transform: Euler angle conversion, placement through
 * parents, reparenting, lookup by path and the change stamp. The placement tests build small
 * hierarchies in the fixture's scene and compare world results with values worked out by hand. The
 * stamp tests read changeStamp before and after a change and compare only for equality, so no
 * order between stamps is assumed. Reads matter there as well as writes, because an earlier read,
 * or the lack of one, must not hide a later move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm {
namespace {

using test::EngineTest;

using test::ExpectNear;

// Angles are in degrees, around x, y and z. The rotation built from the first set is expected to
// read back as the second, with each angle brought into 0 to 360: -8 becomes 352, and 360 becomes
// 0.
struct EulerCase {
    Vec3 set;
    Vec3 readBack;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of EulerCase; otherwise the raw bytes are printed.
void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")";
}

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, EulerAnglesReadBackInZeroTo360) {
    const EulerCase& c = GetParam();
    ExpectNear(math::QuatToEuler(math::EulerToQuat(c.set)), c.readBack);
}

// X stays well away from 90 and -90, where the turns around y and z fall on one axis and a
// rotation no longer has a single set of angles to read back.
INSTANTIATE_TEST_SUITE_P(Cases, EulerTest,
                         ::testing::Values(EulerCase{{-8, 0, 0}, {352, 0, 0}},
                                           EulerCase{{0, 90, 275}, {0, 90, 275}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{0, 360, 0}, {0, 0, 0}},
                                           EulerCase{{10, 200, 350}, {10, 200, 350}},
                                           EulerCase{{0, 0, 0}, {0, 0, 0}}));

TEST(Euler, RotationOrderIsZThenXThenY) {
    // Z first turns +x to +y; X then tips +y to +z; Y then swings +z to +x.
    const Quat q = math::EulerToQuat({90, 90, 90});
    // Taken in the order X, Y, Z instead, the same angles would send +x to (0, 0, -1), so this one
    // vector tells those two orders apart.
    ExpectNear(q * Vec3(1, 0, 0), Vec3(1, 0, 0));
    // Y alone turns forward to the right, as a runner steering right would.
    ExpectNear(math::EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0));
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    GameObject& parent = scene().CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", &parent.transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's
    // 10 to x = 12.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    ExpectNear(parent.transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});
    ExpectNear(parent.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    // Back to local: (0, 4, 0) from the parent, unchanged by the turn around y, halved by the
    // scale to (0, 2, 0).
    child->transform().SetPosition({10, 4, 0});
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ParentChangesKeepOrDropTheWorldPlacement) {
    GameObject& a = scene().CreateObject("a");
    a.transform().SetPosition({0, 0, 5});
    a.transform().SetEulerAngles({0, 0, 30});
    GameObject& b = scene().CreateObject("b");
    b.transform().SetPosition({3, 1, 0});
    b.transform().SetEulerAngles({0, 45, 0});
    // An uneven scale shears a child that is turned against it, which the child's own position,
    // rotation and scale cannot undo, so only position and angles are compared across the
    // reparenting.
    b.transform().SetLocalScale({2, 1, 1});

    const Vec3 worldPos = a.transform().position();
    const Vec3 worldEuler = a.transform().eulerAngles();
    a.transform().SetParent(&b.transform());
    ExpectNear(a.transform().position(), worldPos);
    ExpectNear(a.transform().eulerAngles(), worldEuler);
    EXPECT_EQ(b.childCount(), 1u);
    EXPECT_EQ(scene().rootCount(), 1u);

    a.transform().SetParent(nullptr);
    ExpectNear(a.transform().position(), worldPos);
    EXPECT_EQ(scene().rootCount(), 2u);

    const Vec3 local = a.transform().localPosition();
    // False keeps the local numbers instead of the world placement, so the object jumps to where b
    // puts them.
    a.transform().SetParent(&b.transform(), false);
    ExpectNear(a.transform().localPosition(), local);
    ExpectNear(a.transform().position(), b.transform().TransformPoint(local));
}

TEST_F(TransformTest, CannotBecomeAChildOfItsOwnDescendant) {
    GameObject& a = scene().CreateObject("a");
    GameObject* b = GameObject::Create("b", &a.transform());
    // The refused call must leave the hierarchy as it was, since a loop of parents would have no
    // root to compose from; it logs one error.
    a.transform().SetParent(&b->transform());
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(TransformTest, FindsChildrenByPath) {
    GameObject& player = scene().CreateObject("Player");
    GameObject* holder = GameObject::Create("GunHolder", &player.transform());
    GameObject* gun = GameObject::Create("Gun1", &holder->transform());
    EXPECT_EQ(player.transform().Find("GunHolder/Gun1"), &gun->transform());
    EXPECT_EQ(player.transform().Find("GunHolder/Gun2"), nullptr);
    EXPECT_EQ(GameObject::Find("Player/GunHolder/Gun1"), gun);
    // A bare name also finds an object two levels below a root, where the paths above must spell
    // out each step.
    EXPECT_EQ(GameObject::Find("Gun1"), gun);
}

}  // namespace
}  // namespace rm

namespace rm {
namespace {

// Caches of world poses trust the stamp: it must move for every change that can move an object
// in the world (its own, a parent's, a new parent) and stay for anything else.
TEST_F(TransformTest, ChangeStampFollowsEveryWorldChange) {
    GameObject& root = scene().CreateObject("root");
    GameObject* child = GameObject::Create("child", &root.transform());
    GameObject* grandchild = GameObject::Create("grandchild", &child->transform());
    GameObject& other = scene().CreateObject("other");
    const auto stamp = [](GameObject* o) { return o->transform().changeStamp(); };
    // The steps run in order on one hierarchy. Reparenting comes last because it hangs CHILD under
    // OTHER, which must be unrelated to the earlier steps for its stamp to stay.
    struct Step {
        const char* what;
        std::function<void()> change;
    } const steps[] = {
        {"parent moves", [&] { root.transform().SetPosition({1, 0, 0}); }},
        {"parent turns", [&] { root.transform().SetLocalEulerAngles({0, 30, 0}); }},
        {"parent scales", [&] { root.transform().SetLocalScale({2, 2, 2}); }},
        {"own move", [&] { grandchild->transform().SetLocalPosition({0, 1, 0}); }},
        {"reparented", [&] { child->transform().SetParent(&other.transform(), true); }},
    };
    for (const Step& s : steps) {
        const auto before = stamp(grandchild);
        const auto otherBefore = stamp(&other);
        s.change();
        // This holds even for the reparenting, which asks to keep the world placement: a new
        // parent counts as a change by itself.
        EXPECT_NE(stamp(grandchild), before) << s.what;
        if (std::string(s.what) != "reparented") {
            EXPECT_EQ(stamp(&other), otherBefore) << s.what;
        }
    }
}

}  // namespace
}  // namespace rm

namespace rm {
namespace {

// A parent that moves twice in one frame may skip telling an unread subtree the second time;
// whatever was read in between must still hear of it, however it was read.
TEST_F(TransformTest, ReadsBetweenTwoMovesOfAParentSeeTheSecond) {
    struct Read {
        const char* how;
        std::function<void(Transform&)> read;
    } const reads[] = {
        {"nothing", [](Transform&) {}},
        {"its stamp", [](Transform& t) { (void)t.changeStamp(); }},
        {"its position", [](Transform& t) { (void)t.position(); }},
        {"its matrix", [](Transform& t) { (void)t.localToWorldMatrix(); }},
        {"its parent's position", [](Transform& t) { (void)t.parent()->position(); }},
        {"its parent's matrix", [](Transform& t) { (void)t.parent()->localToWorldMatrix(); }},
    };
    for (const Read& r : reads) {
        GameObject& root = scene().CreateObject("root");
        GameObject* child = GameObject::Create("child", &root.transform());
        child->transform().SetLocalPosition({0, 1, 0});
        GameObject* leaf = GameObject::Create("leaf", &child->transform());
        leaf->transform().SetLocalPosition({0, 0, 1});
        Transform& t = leaf->transform();
        // Reads the pose once before any move, so the first move meets a subtree that has been
        // read.
        ExpectNear(t.position(), Vec3(0, 1, 1));

        const auto seen = t.changeStamp();
        root.transform().SetPosition({5, 0, 0});
        r.read(t);
        // Taken after the read under test, so whatever that read cached must already show the
        // first move: (5, 0, 0) + (0, 1, 0) + (0, 0, 1) = (5, 1, 1).
        const auto between = t.changeStamp();
        const Mat4 matrixBetween = t.localToWorldMatrix();
        root.transform().SetPosition({9, 0, 0});
        EXPECT_NE(between, seen) << r.how;
        EXPECT_NE(t.changeStamp(), between) << r.how;
        ExpectNear(Vec3(matrixBetween[3]), Vec3(5, 1, 1));
        ExpectNear(t.position(), Vec3(9, 1, 1));
        ExpectNear(Vec3(t.localToWorldMatrix()[3]), Vec3(9, 1, 1));
        DestroyImmediate(&root);
    }
}

// A leaf read only through its own stamp, under parents nobody read, and one made under a
// moved parent before anybody looked: both must hear of the next move.
TEST_F(TransformTest, UnreadParentsStillPassOnTheNextMove) {
    GameObject& root = scene().CreateObject("root");
    GameObject* mid = GameObject::Create("mid", &root.transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    root.transform().SetPosition({1, 0, 0});
    GameObject* late = GameObject::Create("late", &mid->transform());
    const auto leafSeen = leaf->transform().changeStamp();
    const auto lateSeen = late->transform().changeStamp();
    root.transform().SetPosition({2, 0, 0});
    EXPECT_NE(leaf->transform().changeStamp(), leafSeen);
    EXPECT_NE(late->transform().changeStamp(), lateSeen);
    // Neither mid nor late has an offset of its own, so the root's position comes through
    // unchanged.
    ExpectNear(late->transform().position(), Vec3(2, 0, 0));

    // Moving a read subtree under an unread parent keeps the rule for what comes after.
    GameObject& other = scene().CreateObject("other");
    other.transform().SetPosition({0, 3, 0});
    const auto beforeMove = leaf->transform().changeStamp();
    // The leaf's local placement is kept, and it is zero, so it lands on OTHER: at (0, 3, 0) now
    // and at (0, 4, 0) after the next move.
    leaf->transform().SetParent(&other.transform(), false);
    const auto afterMove = leaf->transform().changeStamp();
    EXPECT_NE(afterMove, beforeMove);
    other.transform().SetPosition({0, 4, 0});
    EXPECT_NE(leaf->transform().changeStamp(), afterMove);
    ExpectNear(leaf->transform().position(), Vec3(0, 4, 0));
}

}  // namespace
}  // namespace rm

namespace rm {
namespace {

// Setting a placement to the one it has changes nothing, so no stamp moves and nothing below
// composes again; a value that differs in any bit (minus zero for zero, which == calls equal)
// is a change, taken and told.
TEST_F(TransformTest, OnlyASettingThatChangesABitMovesTheStamp) {
    GameObject& root = scene().CreateObject("root");
    // T has no parent, so its world and local placements are the same and setting the world one
    // back involves no rounding through a parent.
    Transform& t = root.transform();
    t.SetLocalPosition({1, 0, 2});
    t.SetLocalRotation(Quat(1, 0, 0, 0));  // exact already: normalising it changes no bit
    t.SetLocalScale({2, 2, 2});
    // The settings run in order on one transform: putting zero back is a change only because the
    // setting before it left minus zero.
    struct Setting {
        const char* what;
        std::function<void()> set;
        bool changes;
    } const settings[] = {
        {"the same local position", [&] { t.SetLocalPosition(t.localPosition()); }, false},
        {"the same world position", [&] { t.SetPosition(t.position()); }, false},
        {"the same local rotation", [&] { t.SetLocalRotation(t.localRotation()); }, false},
        {"the same world rotation", [&] { t.SetRotation(t.rotation()); }, false},
        {"the same placement", [&] { t.SetPositionAndRotation(t.position(), t.rotation()); }, false},
        {"the same scale", [&] { t.SetLocalScale(t.localScale()); }, false},
        {"minus zero for zero", [&] { t.SetLocalPosition({1, -0.f, 2}); }, true},
        {"zero back", [&] { t.SetLocalPosition({1, 0, 2}); }, true},
        {"a new rotation alone", [&] { t.SetPositionAndRotation(t.position(), Quat(0, 0, 1, 0)); }, true},
        {"a new scale", [&] { t.SetLocalScale({2, 2, 3}); }, true},
    };
    for (const Setting& s : settings) {
        const auto before = t.changeStamp();
        s.set();
        EXPECT_EQ(t.changeStamp() != before, s.changes) << s.what;
    }
    // The sign bit is asked for because == calls the two zeros equal; the settings above left y as
    // plain zero.
    EXPECT_TRUE(std::signbit(t.localPosition().y) == false);
    t.SetLocalPosition({1, -0.f, 2});
    EXPECT_TRUE(std::signbit(t.localPosition().y)) << "minus zero is kept as it was given";
}

}  // namespace
}  // namespace rm
