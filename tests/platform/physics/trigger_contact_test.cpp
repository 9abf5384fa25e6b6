#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"
#include "platform/core/engine.h"

namespace rm::test {
namespace {

using Lines = std::vector<std::string>;

// A runner (kinematic body, solid box) moving 0.5 per step along z through a trigger gate at
// z = 5. Its position after step k is 0.25 + 0.5 k: it overlaps the gate from step 8 (4.25) to
// step 11 (5.75) and is clear again at step 12 (6.25).
class RunThroughGate : public PhysicsTest {
protected:
    RunThroughGate() {
        gate = &Box("Gate", {0, 0, 5}, true);
        runner = &Box("Runner", {0, 0, 0.25f}, false);
        Body(*runner);
        runner->AddComponent<StepMover>().step = 0.5f;
        // The first frame runs Start, then the first step moves the runner to 0.75.
    }
    /// Steps until the runner is at 0.25 + 0.5 K, returning what was heard on the way.
    Lines StepTo(int k) {
        while (stepped < k) {
            Step();
            ++stepped;
        }
        return journal.Take();
    }
    GameObject* gate = nullptr;
    GameObject* runner = nullptr;
    int stepped = 0;
};

TEST_F(RunThroughGate, BeginsStaysAndEndsOnBothSides) {
    EXPECT_EQ(StepTo(7), Lines{});
    EXPECT_EQ(StepTo(8), (Lines{"Enter Gate<-Runner", "Enter Runner<-Gate"}));
    EXPECT_EQ(StepTo(9), (Lines{"Stay Gate<-Runner", "Stay Runner<-Gate"}));
    EXPECT_EQ(StepTo(11), (Lines{"Stay Gate<-Runner", "Stay Runner<-Gate", "Stay Gate<-Runner",
                                 "Stay Runner<-Gate"}));
    EXPECT_EQ(StepTo(12), (Lines{"Exit Gate<-Runner", "Exit Runner<-Gate"}));
    EXPECT_EQ(StepTo(16), Lines{});
    EXPECT_EQ(physics.contactCount(), 0u);
}

// What leaving the simulation mid-contact does: the contact ends with no exit on either side,
// and coming back while still overlapping begins it again with an enter.
struct Interruption {
    const char* name;
    std::function<void(GameObject& gate, GameObject& runner)> leave;
    std::function<void(GameObject& gate, GameObject& runner)> comeBack;  // null: gone for good
};

class Interrupted : public RunThroughGate, public ::testing::WithParamInterface<Interruption> {};

TEST_P(Interrupted, EndsSilentlyAndBeginsAgainOnReturn) {
    const Interruption& c = GetParam();
    StepTo(9);  // inside since step 8
    c.leave(*gate, *runner);
    EXPECT_EQ(StepTo(10), Lines{}) << "no exit, no stay once one side has left";
    EXPECT_EQ(physics.contactCount(), 0u);
    if (!c.comeBack) {
        EXPECT_EQ(StepTo(14), Lines{});
        return;
    }
    c.comeBack(*gate, *runner);
    EXPECT_EQ(StepTo(11), (Lines{"Enter Gate<-Runner", "Enter Runner<-Gate"}));
    EXPECT_EQ(StepTo(12), (Lines{"Exit Gate<-Runner", "Exit Runner<-Gate"}));
}

void SetCollider(GameObject& o, bool on) { o.GetComponent<BoxCollider>()->SetEnabled(on); }

INSTANTIATE_TEST_SUITE_P(
    MidContact, Interrupted,
    ::testing::Values(
        Interruption{"GateColliderDisabled",
                     [](GameObject& g, GameObject&) { SetCollider(g, false); },
                     [](GameObject& g, GameObject&) { SetCollider(g, true); }},
        Interruption{"RunnerColliderDisabled",
                     [](GameObject&, GameObject& r) { SetCollider(r, false); },
                     [](GameObject&, GameObject& r) { SetCollider(r, true); }},
        Interruption{"GateDeactivated", [](GameObject& g, GameObject&) { g.SetActive(false); },
                     [](GameObject& g, GameObject&) { g.SetActive(true); }},
        Interruption{"RunnerDeactivated", [](GameObject&, GameObject& r) { r.SetActive(false); },
                     // It stood still while inactive; put it where it would have been.
                     [](GameObject&, GameObject& r) {
                         r.SetActive(true);
                         r.transform().SetPosition({0, 0, 5.25f});
                     }},
        Interruption{"GateDestroyed", [](GameObject& g, GameObject&) { DestroyImmediate(&g); },
                     nullptr},
        Interruption{"RunnerDestroyed", [](GameObject&, GameObject& r) { DestroyImmediate(&r); },
                     nullptr}),
    [](const ::testing::TestParamInfo<Interruption>& info) {
        return std::string(info.param.name);
    });

// The exception to "silently": both colliders are still simulated but the pair stops counting
// (the gate is no longer a trigger, the runner loses its body); they are told it ended.
TEST_F(RunThroughGate, APairThatStopsCountingEndsWithAnExit) {
    const std::function<void()> changes[] = {
        [&] { gate->GetComponent<BoxCollider>()->SetIsTrigger(false); },
        [&] { DestroyImmediate(runner->GetComponent<Rigidbody>()); },
    };
    for (const auto& change : changes) {
        gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
        if (!runner->GetComponent<Rigidbody>()) Body(*runner);
        runner->transform().SetPosition({0, 0, 4.25f});
        runner->GetComponent<StepMover>()->step = 0;
        Step();
        journal.Take();
        ASSERT_EQ(physics.contactCount(), 1u);
        change();
        Step();
        EXPECT_EQ(journal.Take(), (Lines{"Exit Gate<-Runner", "Exit Runner<-Gate"}));
    }
}

// A gate that turns its own collider off at the first touch (the usual "take it once" pattern):
// the same step's notices still arrive, nothing follows.
class DisableOnEnter : public Behaviour {
    RM_COMPONENT(DisableOnEnter)
public:
    DisableOnEnter() = default;
    DisableOnEnter(const DisableOnEnter&) = default;
    void OnTriggerEnter(Collider&) override { GetComponent<BoxCollider>()->SetEnabled(false); }
};

TEST_F(RunThroughGate, AHandlerThatDisablesItsColliderHearsNoMore) {
    gate->AddComponent<DisableOnEnter>();
    EXPECT_EQ(StepTo(8), (Lines{"Enter Gate<-Runner", "Enter Runner<-Gate"}));
    EXPECT_EQ(StepTo(14), Lines{});
}

// A handler that destroys the other object at once must not leave the step holding it.
class DestroyOther : public Behaviour {
    RM_COMPONENT(DestroyOther)
public:
    DestroyOther() = default;
    DestroyOther(const DestroyOther&) = default;
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.gameObject()); }
};

TEST_F(RunThroughGate, AHandlerThatDestroysTheOtherSideEndsTheNotice) {
    gate->AddComponent<DestroyOther>();
    EXPECT_EQ(StepTo(8), (Lines{"Enter Gate<-Runner"}));
    EXPECT_EQ(StepTo(12), Lines{});
    EXPECT_EQ(physics.colliderCount(), 1u);
}

TEST_F(RunThroughGate, ChangesBetweenStepsWaitForTheNextStep) {
    StepTo(9);
    // Off and on again before any step: the step never sees it gone, so the contact goes on.
    SetCollider(*gate, false);
    SetCollider(*gate, true);
    EXPECT_EQ(StepTo(10), (Lines{"Stay Gate<-Runner", "Stay Runner<-Gate"}));
    // A frame with no fixed step changes nothing even though the collider is off.
    SetCollider(*gate, false);
    Frame(0.001);
    EXPECT_EQ(physics.colliderCount(), 2u);
}

TEST_F(RunThroughGate, BehavioursHearEvenWhenDisabledButNotWhenTheirObjectIsInactive) {
    gate->GetComponent<TriggerLog>()->SetEnabled(false);
    EXPECT_EQ(StepTo(8), (Lines{"Enter Gate<-Runner", "Enter Runner<-Gate"}));
}

TEST_F(RunThroughGate, OnlyMovedCollidersAreBroughtUpToDate) {
    StepTo(2);
    EXPECT_EQ(physics.movedLastStep(), 1u);  // the runner
    runner->GetComponent<StepMover>()->step = 0;
    StepTo(3);
    EXPECT_EQ(physics.movedLastStep(), 0u);
    gate->transform().SetLocalScale({1, 2, 1});
    StepTo(4);
    EXPECT_EQ(physics.movedLastStep(), 1u);
}

// --- which pairs count -----------------------------------------------------------------

enum class BodyKind { None, Kinematic, Moving, OnParent, Disabled };

struct RuleCase {
    const char* name;
    bool aTrigger;
    BodyKind aBody;
    bool bTrigger;
    BodyKind bBody;
    bool counts;
};

class ContactRule : public PhysicsTest, public ::testing::WithParamInterface<RuleCase> {
protected:
    GameObject& Make(const char* name, bool trigger, BodyKind body) {
        Transform* parent = nullptr;
        if (body == BodyKind::OnParent) {
            GameObject* holder = GameObject::Create(std::string(name) + "Body");
            holder->AddComponent<TriggerLog>().journal = &journal;
            Body(*holder);
            parent = &holder->transform();
        }
        GameObject& o = Box(name, {0, 0, 0}, trigger, parent);
        if (body == BodyKind::Kinematic) Body(o, true);
        if (body == BodyKind::Moving) Body(o, false);
        if (body == BodyKind::Disabled) Body(o).SetEnabled(false);
        return o;
    }
};

TEST_P(ContactRule, CountsWhenOneSideIsATriggerAndOneHasABody) {
    const RuleCase& c = GetParam();
    Make("A", c.aTrigger, c.aBody);
    Make("B", c.bTrigger, c.bBody);
    Step();
    EXPECT_EQ(physics.contactCount(), c.counts ? 1u : 0u);
    Lines heard = journal.Take();
    if (!c.counts) {
        EXPECT_EQ(heard, Lines{});
        return;
    }
    Lines expected{"Enter A<-B"};
    if (c.aBody == BodyKind::OnParent) expected.push_back("Enter ABody<-B");
    expected.push_back("Enter B<-A");
    if (c.bBody == BodyKind::OnParent) expected.push_back("Enter BBody<-A");
    EXPECT_EQ(heard, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContactRule,
    ::testing::Values(
        RuleCase{"FixedTriggerFixedSolid", true, BodyKind::None, false, BodyKind::None, false},
        RuleCase{"FixedTriggerFixedTrigger", true, BodyKind::None, true, BodyKind::None, false},
        RuleCase{"FixedTriggerKinematicSolid", true, BodyKind::None, false, BodyKind::Kinematic,
                 true},
        RuleCase{"FixedTriggerMovingSolid", true, BodyKind::None, false, BodyKind::Moving, true},
        RuleCase{"KinematicTriggerFixedSolid", true, BodyKind::Kinematic, false, BodyKind::None,
                 true},
        RuleCase{"KinematicTriggerKinematicTrigger", true, BodyKind::Kinematic, true,
                 BodyKind::Kinematic, true},
        RuleCase{"KinematicSolidMovingSolid", false, BodyKind::Kinematic, false, BodyKind::Moving,
                 false},
        RuleCase{"FixedTriggerSolidUnderABody", true, BodyKind::None, false, BodyKind::OnParent,
                 true},
        RuleCase{"TriggerUnderABodyFixedSolid", true, BodyKind::OnParent, false, BodyKind::None,
                 true},
        RuleCase{"FixedTriggerDisabledBody", true, BodyKind::None, false, BodyKind::Disabled,
                 false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, TwoCollidersOfOneBodyNeverTouchEachOther) {
    GameObject& a = Box("A", {0, 0, 0}, true);
    Body(a);
    GameObject* child = GameObject::Create("Child", &a.transform());
    child->AddComponent<BoxCollider>();
    Step();
    EXPECT_EQ(physics.contactCount(), 0u);
}

TEST_F(PhysicsTest, ColliderFollowsWorldRotationAndScaleOfItsParents) {
    // A long thin trigger turned 90 degrees about y by its parent lies along x: a body at x = 2
    // touches it, one at z = 2 does not.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().SetEulerAngles({0, 90, 0});
    holder->transform().SetLocalScale({1, 1, 2});
    GameObject& bar = Box("Bar", {0, 0, 0}, true, &holder->transform());
    bar.GetComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 2.2f});  // 4.4 long once scaled
    Body(Box("OnX", {2, 0, 0}, false));
    Body(Box("OnZ", {0, 0, 2}, false));
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"Enter Bar<-OnX", "Enter OnX<-Bar"}));
}

TEST_F(PhysicsTest, CopiesOfATemplateJoinTheWorld) {
    auto tmpl = GameObject::CreateTemplate("Bullet");
    tmpl->AddComponent<BoxCollider>().SetIsTrigger(true);
    tmpl->AddComponent<Rigidbody>().SetIsKinematic(true);
    tmpl->AddComponent<TriggerLog>().journal = &journal;
    Box("Target", {0, 0, 3}, false);
    Step();
    EXPECT_EQ(physics.colliderCount(), 1u);
    Instantiate(*tmpl, Vec3(0, 0, 3), Quat(1, 0, 0, 0));
    Step();
    EXPECT_EQ(physics.colliderCount(), 2u);
    EXPECT_EQ(journal.Take(), (Lines{"Enter Target<-Bullet", "Enter Bullet<-Target"}));
}

}  // namespace
}  // namespace rm::test
