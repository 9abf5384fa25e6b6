#include <gtest/gtest.h>

#include <functional>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm {
namespace {

using test::EngineTest;

using test::ExpectNear;

struct EulerCase {
    Vec3 set;
    Vec3 readBack;
};

void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")";
}

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, EulerAnglesReadBackInZeroTo360) {
    const EulerCase& c = GetParam();
    ExpectNear(math::QuatToEuler(math::EulerToQuat(c.set)), c.readBack);
}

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
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    ExpectNear(parent.transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});
    ExpectNear(parent.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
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
    a.transform().SetParent(&b.transform(), false);
    ExpectNear(a.transform().localPosition(), local);
    ExpectNear(a.transform().position(), b.transform().TransformPoint(local));
}

TEST_F(TransformTest, CannotBecomeAChildOfItsOwnDescendant) {
    GameObject& a = scene().CreateObject("a");
    GameObject* b = GameObject::Create("b", &a.transform());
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
        EXPECT_NE(stamp(grandchild), before) << s.what;
        if (std::string(s.what) != "reparented") {
            EXPECT_EQ(stamp(&other), otherBefore) << s.what;
        }
    }
}

}  // namespace
}  // namespace rm
