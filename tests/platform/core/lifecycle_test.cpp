/*
 * Pins down which behaviour hooks run, when and in what order, as objects are created, switched,
 * reparented and destroyed over stepped frames. Recorder writes its hooks as "label:hook" into a
 * journal that the fixture publishes through a global pointer. The tests drain the journal with
 * Take between steps, so a comparison covers only what happened since the previous drain. Small
 * behaviours local to a test handle the cases that need other hooks or an action inside Update.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;
using test::Journal;
using Lines = std::vector<std::string>;

// AddComponent is called without arguments, so recorders find the journal through this pointer. It
// is set only while a LifecycleTest exists, and Note does nothing when it is null.
Journal* g_lifecycleJournal = nullptr;

class Recorder : public Behaviour {
    RM_COMPONENT(Recorder)
public:
    std::string label = "r";
    int updates = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Updates are always counted but written down only on request, so tests about the order of
    // other hooks don't get a line for every frame.
    void Update() override { ++updates; if (noteUpdates) Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    bool noteUpdates = false;

private:
    void Note(const char* hook) { if (g_lifecycleJournal) g_lifecycleJournal->Add(label + ":" + hook); }
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { g_lifecycleJournal = &journal; }
    // This body runs before the journal member and the base fixture are destroyed. Hooks fired
    // while the base is torn down therefore find null instead of a dead journal.
    ~LifecycleTest() override { g_lifecycleJournal = nullptr; }

    // The label arrives after AddComponent returns. On an active object Awake and OnEnable have
    // already been noted as "r" by then, so callers either add to an inactive object or drain the
    // journal before comparing.
    Recorder& AddRecorder(GameObject& o, std::string label) {
        Recorder& r = o.AddComponent<Recorder>();
        r.label = std::move(label);
        return r;
    }
    Journal journal;
};

TEST_F(LifecycleTest, ActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& o = scene().CreateObject("o");
    Recorder& r = o.AddComponent<Recorder>();
    r.label = "a";  // set after Awake; the first note carries the default label
    EXPECT_EQ(journal.Take(), (Lines{"r:Awake", "r:OnEnable"}));
    r.noteUpdates = true;
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a:Start", "a:Update"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a:Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndParentComesFirst) {
    GameObject& parent = scene().CreateObject("parent");
    parent.SetActive(false);
    GameObject* child = GameObject::Create("child", &parent.transform());
    AddRecorder(parent, "p");
    AddRecorder(*child, "c");
    EXPECT_TRUE(journal.Take().empty());
    Frame();
    EXPECT_TRUE(journal.Take().empty());

    parent.SetActive(true);
    // Activation finishes Awake and OnEnable on the parent before it moves to the child. Start is
    // not part of it and waits for the next frame.
    EXPECT_EQ(journal.Take(), (Lines{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"p:Start", "c:Start"}));

    parent.SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"p:OnDisable", "c:OnDisable"}));
    parent.SetActive(true);  // Awake and Start never run twice
    EXPECT_EQ(journal.Take(), (Lines{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButNeitherEnablesNorStartsUntilEnabled) {
    GameObject& o = scene().CreateObject("o");
    o.SetActive(false);
    Recorder& r = AddRecorder(o, "r");
    // Disabled while the object is still inactive, so that activation meets a behaviour that has
    // not woken yet.
    r.SetEnabled(false);
    o.SetActive(true);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"r:Awake"}));
    EXPECT_EQ(r.updates, 0);
    r.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"r:OnEnable", "r:Start"}));
    // Start and the first Update fall in the same frame, hence one update after a single Frame.
    EXPECT_EQ(r.updates, 1);
}

// Behaviours that leave before their first frame, from the middle and from the end of the
// pending list, must not start, must not disturb the others, and start once they come back.
TEST_F(LifecycleTest, LeavingBeforeTheFirstFrameSkipsStartUntilBack) {
    Recorder& a = AddRecorder(scene().CreateObject("a"), "a");
    Recorder& b = AddRecorder(scene().CreateObject("b"), "b");
    Recorder& c = AddRecorder(scene().CreateObject("c"), "c");
    Recorder& d = AddRecorder(scene().CreateObject("d"), "d");
    b.SetEnabled(false);
    d.gameObject().SetActive(false);
    // Drops the notes from creation and from the two switches, leaving only what the frame itself
    // does.
    journal.Take();
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"a:Start", "c:Start"}));
    d.gameObject().SetActive(true);
    b.SetEnabled(true);
    Frame();
    // Start follows the order in which the two came back, d before b, and not the order in which
    // they were created.
    EXPECT_EQ(journal.Take(), (Lines{"d:OnEnable", "b:OnEnable", "d:Start", "b:Start"}));
    for (Recorder* r : {&a, &b, &c, &d}) EXPECT_GT(r->updates, 0) << r->label;
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsReadNull) {
    GameObject& o = scene().CreateObject("o");
    GameObject* child = GameObject::Create("child", &o.transform());
    Recorder& r = AddRecorder(o, "p");
    AddRecorder(*child, "c");
    Ref<GameObject> ref = &o;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    Frame();
    journal.Take();

    Destroy(&o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // The request only marks the object: until the frame ends its components can still be looked
    // up and no hook has run.
    EXPECT_EQ(&r, o.GetComponent<Recorder>());
    EXPECT_TRUE(journal.Take().empty());
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(ref.get(), nullptr);
    // The two hooks run in opposite directions: OnDisable from the parent down, OnDestroy from the
    // child up.
    EXPECT_EQ(journal.Take(), (Lines{"p:OnDisable", "c:OnDisable", "c:OnDestroy", "p:OnDestroy"}));
    EXPECT_EQ(scene().rootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyRequestedObjectsGetNoMoreUpdatesAndDelayedDestroyWaitsInGameTime) {
    GameObject& o = scene().CreateObject("o");
    Recorder& r = AddRecorder(o, "r");
    Ref<GameObject> ref = &o;
    Frame();
    Destroy(&o, 0.5);
    // One frame before the request and 20 after it make 21 updates. At 60 frames a second the next
    // 12 bring the wait to 32 / 60 = 0.53 s, past the 0.5 s delay. The test does not touch r after
    // that, because it is gone with its object.
    Frames(20);  // 0.33 s
    EXPECT_TRUE(ref);
    EXPECT_EQ(r.updates, 21);
    Frames(12);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& o = scene().CreateObject("o");
    Recorder& r = AddRecorder(o, "r");
    Ref<Recorder> ref = &r;
    Frame();
    journal.Take();
    Destroy(&r);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"r:OnDisable", "r:OnDestroy"}));
    EXPECT_EQ(o.components().size(), 1u);  // the Transform stays
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateIsDeferredWithAnError) {
    struct SelfDestroyer : Behaviour {
        RM_COMPONENT(SelfDestroyer)
    public:
        // The call comes from a method of the very object it destroys, so carrying it out at once
        // would free the object under its running Update.
        void Update() override { DestroyImmediate(&gameObject()); }
    };
    GameObject& o = scene().CreateObject("o");
    o.AddComponent<SelfDestroyer>();
    Ref<GameObject> ref = &o;
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("deferred to the end of the frame"));
}

TEST_F(LifecycleTest, BehavioursAddedDuringUpdateStartNextFrame) {
    struct Spawner : Behaviour {
        RM_COMPONENT(Spawner)
    public:
        void Update() override {
            // Without this guard another Recorder would be added on every frame and the second
            // comparison would see extra lines.
            if (spawned) return;
            spawned = true;
            Recorder& r = gameObject().AddComponent<Recorder>();
            r.noteUpdates = true;
        }
        bool spawned = false;
    };
    GameObject& o = scene().CreateObject("o");
    o.AddComponent<Spawner>();
    Frame();
    // Awake and OnEnable run inside AddComponent, in the middle of the frame, but the newcomer
    // gets neither Start nor Update until the next one.
    EXPECT_EQ(journal.Take(), (Lines{"r:Awake", "r:OnEnable"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"r:Start", "r:Update"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject& off = scene().CreateObject("off");
    off.SetActive(false);
    GameObject& o = scene().CreateObject("o");
    AddRecorder(o, "r");
    journal.Take();
    o.transform().SetParent(&off.transform());
    EXPECT_FALSE(o.activeInHierarchy());
    EXPECT_EQ(journal.Take(), (Lines{"r:OnDisable"}));
    // A null parent makes the object a root again, and since its own active flag was never changed
    // it becomes active at once.
    o.transform().SetParent(nullptr);
    EXPECT_EQ(journal.Take(), (Lines{"r:OnEnable"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
    struct Stepper : Behaviour {
        RM_COMPONENT(Stepper)
    public:
        // Keeps the delta time seen inside the hook, which must be the fixed step of 0.02 s and
        // not the frame's 1/60 s.
        void FixedUpdate() override { ++steps; dt = Time::deltaTime(); }
        int steps = 0;
        float dt = 0;
    };
    Stepper& s = scene().CreateObject("o").AddComponent<Stepper>();
    Frames(60);  // one second
    // One second of game time divided by 0.02 s gives 50 steps. At time scale 0 none are added,
    // and at scale 2 half a second of frames is one second of game time, which brings 50 more.
    EXPECT_EQ(s.steps, 50);
    EXPECT_FLOAT_EQ(s.dt, 0.02f);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(s.steps, 50);
    Time::SetTimeScale(2);
    Frames(30);
    EXPECT_EQ(s.steps, 100);
}

TEST_F(LifecycleTest, ApplicationPauseReachesLiveBehaviours) {
    struct PauseWatcher : Behaviour {
        RM_COMPONENT(PauseWatcher)
    public:
        void OnApplicationPause(bool p) override { seen.push_back(p); }
        std::vector<bool> seen;
    };
    PauseWatcher& w = scene().CreateObject("o").AddComponent<PauseWatcher>();
    Frame();
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    // No frame is stepped between the two calls or after them, so the hook has to be called
    // directly from SetApplicationPaused.
    EXPECT_EQ(w.seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace rm
