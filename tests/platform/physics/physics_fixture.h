#pragma once
// Scenes for the collision tests: one fixed step per frame, and behaviours that write down
// every trigger notice they hear.

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/engine_fixture.h"

namespace rm::test {

/// Writes "Enter self<-other", "Stay ...", "Exit ..." into a shared journal.
class TriggerLog : public Behaviour {
    RM_COMPONENT(TriggerLog)
public:
    TriggerLog() = default;
    TriggerLog(const TriggerLog&) = default;
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }

    Journal* journal = nullptr;

private:
    void Write(const char* what, Collider& other) {
        if (journal)
            journal->Add(std::string(what) + " " + gameObject().name() + "<-" +
                         other.gameObject().name());
    }
};

/// Moves its object along world z by STEP every FixedUpdate.
class StepMover : public Behaviour {
    RM_COMPONENT(StepMover)
public:
    StepMover() = default;
    StepMover(const StepMover&) = default;
    void FixedUpdate() override {
        transform().SetPosition(transform().position() + Vec3(0, 0, step));
    }
    float step = 0;
};

class PhysicsTest : public EngineTest {
protected:
    /// One frame of exactly one fixed step.
    void Step() { Frame(0.02); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }

    /// A 1x1x1 box collider object at POSITION with a TriggerLog.
    GameObject& Box(const std::string& name, const Vec3& position, bool trigger,
                    Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->transform().SetPosition(position);
        o->AddComponent<BoxCollider>().SetIsTrigger(trigger);
        o->AddComponent<TriggerLog>().journal = &journal;
        return *o;
    }
    Rigidbody& Body(GameObject& o, bool kinematic = true) {
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.SetIsKinematic(kinematic);
        return rb;
    }

    PhysicsWorld& physics = engine.AddSystem<PhysicsWorld>();
    Journal journal;
};

}  // namespace rm::test
