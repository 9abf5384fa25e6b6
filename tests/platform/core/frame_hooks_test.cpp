// The frame walks call each hook only on the types that define it, in the order the behaviours
// became live, and changes made during a walk take effect exactly as for one list of everything.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;
using test::Journal;
using Lines = std::vector<std::string>;

// Where Noted writes its lines. It is a global because AddComponent builds the components without
// arguments; it is null outside a FrameHooksTest, and Note then skips the journal.
Journal* g_hookJournal = nullptr;

// Each kind notes its hooks as "label:Hook" and then runs its action, if any.
struct Noted {
    // Stays "?" until the fixture's Add sets it, which happens only after AddComponent has
    // returned.
    std::string label = "?";
    std::function<void()> action;
    void Note(const char* hook) {
        if (g_hookJournal) g_hookJournal->Add(label + ":" + hook);
        if (!action) return;
        const std::function<void()> run = action;  // the action may replace itself
        run();
    }
};

// Start does not count among the frame hooks, so this type reports the update hook alone.
class UpdateOnly : public Behaviour, public Noted {
    RM_COMPONENT(UpdateOnly)
public:
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
};

class LateOnly : public Behaviour, public Noted {
    RM_COMPONENT(LateOnly)
public:
    void Start() override { Note("Start"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Has no Start of its own, so it leaves no Start line in the journal although it steps like the
// others.
class FixedOnly : public Behaviour, public Noted {
    RM_COMPONENT(FixedOnly)
public:
    void FixedUpdate() override { Note("FixedUpdate"); }
};

// Takes part in the three stepping walks at once, which shows whether a change of order reaches
// each of them.
class AllSteps : public Behaviour, public Noted {
    RM_COMPONENT(AllSteps)
public:
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Being in two walks of the same frame, it can miss one and still be called by the other.
class UpdateAndLate : public Behaviour, public Noted {
    RM_COMPONENT(UpdateAndLate)
public:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

class StartOnly : public Behaviour, public Noted {
    RM_COMPONENT(StartOnly)
public:
    void Start() override { Note("Start"); }
};

// Keeps the flags it was given instead of journal lines, since the tests need the value and not
// just the call.
class PauseOnly : public Behaviour {
    RM_COMPONENT(PauseOnly)
public:
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    std::vector<bool> seen;
};

// The hook is private here: it is still this type's own.
class PrivateLate : public Behaviour, public Noted {
    RM_COMPONENT(PrivateLate)
    void LateUpdate() override { Note("LateUpdate"); }
};

// The hook comes from a base between Behaviour and the registered type.
class UpdatingBase : public Behaviour, public Noted {
public:
    void Update() override { Note("Update"); }
};
// Only this type is registered, so its hooks must be found although it overrides nothing itself.
class FromUpdatingBase : public UpdatingBase {
    RM_COMPONENT(FromUpdatingBase)
};

// A subclass that forgot RM_COMPONENT: what the base registered must not hide its own hooks.
class ForgotTheMacro : public UpdateOnly {
public:
    // With no registration of its own the type reports kAllFrameHooks, so this override is
    // reached. The walks then also call the hooks it lacks, which leaves no line in the journal.
    void LateUpdate() override { Note("LateUpdate"); }
};

class FrameHooksTest : public EngineTest {
protected:
    FrameHooksTest() { g_hookJournal = &journal; }
    // Runs before the journal member is destroyed and before EngineTest is torn down, so a hook
    // called that late finds null and not a dead journal.
    ~FrameHooksTest() override { g_hookJournal = nullptr; }

    template <class T>
    T& Add(std::string label, GameObject* on = nullptr) {
        // The object is named from the label before the label is moved into the component.
        T& b = (on ? *on : scene().CreateObject(label)).template AddComponent<T>();
        b.label = std::move(label);
        return b;
    }
    /// One frame with exactly one fixed step.
    void FixedFrame() { Frame(0.02); }

    Journal journal;
};

// Asks FrameHooks directly, without running a frame. The two ends of the range are StartOnly and
// Transform with no bits, and ForgotTheMacro with the full set.
TEST_F(FrameHooksTest, EachTypeReportsTheHooksItDefines) {
    struct Case {
        const char* type;
        std::function<unsigned(GameObject&)> hooks;
        unsigned expected;
    };
    const Case cases[] = {
        {"UpdateOnly", [](GameObject& o) { return o.AddComponent<UpdateOnly>().FrameHooks(); }, kUpdateHook},
        {"LateOnly", [](GameObject& o) { return o.AddComponent<LateOnly>().FrameHooks(); }, kLateUpdateHook},
        {"FixedOnly", [](GameObject& o) { return o.AddComponent<FixedOnly>().FrameHooks(); }, kFixedUpdateHook},
        {"AllSteps", [](GameObject& o) { return o.AddComponent<AllSteps>().FrameHooks(); },
         kFixedUpdateHook | kUpdateHook | kLateUpdateHook},
        {"StartOnly", [](GameObject& o) { return o.AddComponent<StartOnly>().FrameHooks(); }, 0u},
        {"PauseOnly", [](GameObject& o) { return o.AddComponent<PauseOnly>().FrameHooks(); },
         kApplicationPauseHook},
        {"PrivateLate", [](GameObject& o) { return o.AddComponent<PrivateLate>().FrameHooks(); },
         kLateUpdateHook},
        {"FromUpdatingBase", [](GameObject& o) { return o.AddComponent<FromUpdatingBase>().FrameHooks(); },
         kUpdateHook},
        {"ForgotTheMacro", [](GameObject& o) { return o.AddComponent<ForgotTheMacro>().FrameHooks(); },
         kAllFrameHooks},
        {"Transform", [](GameObject& o) { return o.transform().FrameHooks(); }, 0u},
    };
    for (const Case& c : cases) {
        // A new holder for each case keeps the components of earlier cases out of the way.
        auto holder = GameObject::CreateTemplate("holder");
        EXPECT_EQ(c.hooks(*holder), c.expected) << c.type;
    }
}

TEST_F(FrameHooksTest, EachHookRunsInEnableOrderAndAReEnabledBehaviourMovesToTheEnd) {
    AllSteps& a = Add<AllSteps>("a");
    Add<LateOnly>("b");
    Add<UpdateOnly>("c");
    Add<FixedOnly>("d");
    Add<AllSteps>("e");
    Add<StartOnly>("f");
    Add<PrivateLate>("g");
    Add<FromUpdatingBase>("h");
    Add<ForgotTheMacro>("i");
    FixedFrame();
    // The phases run one after another over the whole scene: starts, fixed steps, updates, late
    // updates. Within a phase the labels keep the order of adding. No Start appears for d, g and
    // h, which do not override it, while i inherits its Start from UpdateOnly.
    EXPECT_EQ(journal.Take(), (Lines{"a:Start", "b:Start", "c:Start", "e:Start", "f:Start", "i:Start",
                                     "a:FixedUpdate", "d:FixedUpdate", "e:FixedUpdate",
                                     "a:Update", "c:Update", "e:Update", "h:Update", "i:Update",
                                     "a:LateUpdate", "b:LateUpdate", "e:LateUpdate", "g:LateUpdate",
                                     "i:LateUpdate"}));
    // Switching a off and on puts it behind the others in its three walks. It does not start a
    // second time, so the next frame has no Start line.
    a.SetEnabled(false);
    a.SetEnabled(true);
    FixedFrame();
    EXPECT_EQ(journal.Take(), (Lines{"d:FixedUpdate", "e:FixedUpdate", "a:FixedUpdate",
                                     "c:Update", "e:Update", "h:Update", "i:Update", "a:Update",
                                     "b:LateUpdate", "e:LateUpdate", "g:LateUpdate", "i:LateUpdate",
                                     "a:LateUpdate"}));
}

// A behaviour that has not started yet must not step. Both are disabled before the first frame, so
// their Start is still due when the trigger enables them in the middle of an Update walk; contrast
// the next test, where the behaviour has already started.
TEST_F(FrameHooksTest, BehaviourEnabledDuringUpdateStartsAndStepsFromTheNextFrame) {
    UpdateOnly& trigger = Add<UpdateOnly>("t");
    LateOnly& late = Add<LateOnly>("late");
    UpdateOnly& upd = Add<UpdateOnly>("upd");
    late.SetEnabled(false);
    upd.SetEnabled(false);
    Frame();
    journal.Take();

    trigger.action = [&] {
        // Clears itself so that the change happens in one frame only. The trigger's later updates
        // then just note their line.
        trigger.action = nullptr;
        late.SetEnabled(true);
        upd.SetEnabled(true);
    };
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"t:Update"})) << "neither has started, so neither steps";
    Frame();
    // Both start at the head of the frame in the order they were enabled, late before upd, and
    // then step in that same frame.
    EXPECT_EQ(journal.Take(),
              (Lines{"late:Start", "upd:Start", "t:Update", "upd:Update", "late:LateUpdate"}));
}

// Being enabled again puts second at the end of the order, past what the running Update walk still
// visits. The LateUpdate walk begins afterwards and finds it there, already started, so it is
// called as usual.
TEST_F(FrameHooksTest, ReEnabledDuringUpdateMissesThatUpdateButKeepsThatFramesLateUpdate) {
    UpdateAndLate& first = Add<UpdateAndLate>("first");
    UpdateAndLate& second = Add<UpdateAndLate>("second");
    Frame();
    journal.Take();
    first.action = [&] {
        first.action = nullptr;
        second.SetEnabled(false);
        second.SetEnabled(true);
    };
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"first:Update", "first:LateUpdate", "second:LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(),
              (Lines{"first:Update", "second:Update", "first:LateUpdate", "second:LateUpdate"}));
}

// Changes one behaviour makes to later ones of the same walk, in the LateUpdate-only list.
TEST_F(FrameHooksTest, LaterBehavioursOfAWalkSeeChangesAtOnce) {
    // The victim stands between first and last, so the expected lines show both that it is skipped
    // and that the walk carries on after it. Re-enabling gives the same result as disabling,
    // because the victim rejoins at the end, beyond the walk in progress.
    struct Case {
        const char* change;
        std::function<void(LateOnly& victim)> make;
        Lines expected;
    };
    const Case cases[] = {
        {"disabled", [](LateOnly& v) { v.SetEnabled(false); }, {"first:LateUpdate", "last:LateUpdate"}},
        {"deactivated", [](LateOnly& v) { v.gameObject().SetActive(false); },
         {"first:LateUpdate", "last:LateUpdate"}},
        {"destroyed", [](LateOnly& v) { Destroy(&v.gameObject()); }, {"first:LateUpdate", "last:LateUpdate"}},
        {"re-enabled", [](LateOnly& v) { v.SetEnabled(false); v.SetEnabled(true); },
         {"first:LateUpdate", "last:LateUpdate"}},
        {"left alone", [](LateOnly&) {}, {"first:LateUpdate", "victim:LateUpdate", "last:LateUpdate"}},
    };
    for (const Case& c : cases) {
        LateOnly& first = Add<LateOnly>("first");
        LateOnly& victim = Add<LateOnly>("victim");
        LateOnly& last = Add<LateOnly>("last");
        Frame();
        journal.Take();
        first.action = [&first, &victim, &c] {
            first.action = nullptr;
            c.make(victim);
        };
        // Taken before the frame while the three objects are alive. The "destroyed" case ends the
        // victim's object during it, so the clean-up goes through these handles and not through
        // the component references.
        const Ref<GameObject> objects[] = {&first.gameObject(), &victim.gameObject(), &last.gameObject()};
        Frame();
        EXPECT_EQ(journal.Take(), c.expected) << c.change;
        // The cases share one scene, so the three objects are destroyed and a frame is run before
        // the next case. Otherwise their LateUpdate lines would turn up in its journal.
        for (const Ref<GameObject>& o : objects) Destroy(o.get());
        Frame();
        journal.Take();
    }
}

// The adder goes on to LateUpdate lists that grow while they are walked. The new component must
// wait, since it has not had its Start, and in the next frame it starts first and then steps after
// the adder.
TEST_F(FrameHooksTest, LateOnlyComponentAddedDuringLateUpdateStepsFromTheNextFrame) {
    LateOnly& adder = Add<LateOnly>("adder");
    Frame();
    journal.Take();
    adder.action = [&] {
        adder.action = nullptr;
        adder.gameObject().AddComponent<LateOnly>().label = "added";
    };
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"adder:LateUpdate"}));
    Frame();
    EXPECT_EQ(journal.Take(), (Lines{"added:Start", "adder:LateUpdate", "added:LateUpdate"}));
}

// Follows two listeners through a pause and a resume. The disabled one misses the pause; enabling
// it is not enough by itself, and only after a frame has started it does it hear the resume.
TEST_F(FrameHooksTest, PauseReachesOnlyLiveListeners) {
    PauseOnly& on = scene().CreateObject("on").AddComponent<PauseOnly>();
    PauseOnly& off = scene().CreateObject("off").AddComponent<PauseOnly>();
    Add<UpdateOnly>("busy");
    off.SetEnabled(false);
    Frame();
    engine.SetApplicationPaused(true);
    off.SetEnabled(true);
    Frame();  // started: from now on it hears
    engine.SetApplicationPaused(false);
    EXPECT_EQ(on.seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(off.seen, (std::vector<bool>{false}));
}

// Many behaviours of mixed kinds enabled, disabled, deactivated, destroyed and added between
// frames: every frame's Update and LateUpdate calls follow the order they (last) became live.
TEST_F(FrameHooksTest, CallOrderFollowsBecomingLiveThroughManyChanges) {
    // b must not be used once gone is set, because its object has been destroyed. The two flags
    // say which lines the type is expected to write, so a StartOnly has neither.
    struct Entry {
        std::string label;
        Behaviour* b;
        bool updates, lates;
        bool gone = false;
    };
    // Entries are never removed from this list, only marked gone, so the indices kept in liveOrder
    // and the labels made from the size stay valid and unique.
    std::vector<Entry> all;
    std::vector<std::size_t> liveOrder;  // indices into all, in the order they became live
    // A fixed seed gives the same run of changes each time, so a failure in a given frame can be
    // repeated.
    std::mt19937 rng(7);
    auto addOne = [&] {
        const std::string label = "b" + std::to_string(all.size());
        switch (rng() % 4) {
        case 0: all.push_back({label, &Add<UpdateOnly>(label), true, false}); break;
        case 1: all.push_back({label, &Add<LateOnly>(label), false, true}); break;
        case 2: all.push_back({label, &Add<AllSteps>(label), true, true}); break;
        default: all.push_back({label, &Add<StartOnly>(label), false, false}); break;
        }
        liveOrder.push_back(all.size() - 1);
    };
    // Does nothing when i is not in the list, as when an object is destroyed while already
    // disabled or inactive.
    auto leave = [&](std::size_t i) { std::erase(liveOrder, i); };
    for (int i = 0; i < 40; ++i) addOne();

    for (int frame = 0; frame < 60; ++frame) {
        for (int op = 0; op < 6; ++op) {
            // addOne may make the vector reallocate, so e must not be used after that call; the
            // branch that adds leaves the switch at once.
            const std::size_t i = rng() % all.size();
            Entry& e = all[i];
            if (e.gone) continue;
            switch (rng() % 5) {
            case 0:
                // Live means enabled on an active object. Enabling on an inactive object therefore
                // adds nothing yet, and the behaviour joins at the end when the object is
                // activated. The model is changed before the call because it reads the old state.
                if (e.b->enabled()) leave(i); else if (e.b->gameObject().activeSelf()) liveOrder.push_back(i);
                e.b->SetEnabled(!e.b->enabled());
                break;
            case 1:
                if (e.b->gameObject().activeSelf()) leave(i); else if (e.b->enabled()) liveOrder.push_back(i);
                e.b->gameObject().SetActive(!e.b->gameObject().activeSelf());
                break;
            case 2:
                Destroy(&e.b->gameObject());
                e.gone = true;
                leave(i);
                break;
            default: addOne(); break;
            }
        }
        journal.Take();
        // The prediction is two passes over the same order, since the frame finishes its updates
        // before the first late update.
        Lines expected;
        for (std::size_t i : liveOrder)
            if (all[i].updates) expected.push_back(all[i].label + ":Update");
        for (std::size_t i : liveOrder)
            if (all[i].lates) expected.push_back(all[i].label + ":LateUpdate");
        Frame();
        Lines got;
        // Start and FixedUpdate lines are left out, as the model does not predict them.
        for (const std::string& line : journal.Take())
            if (line.ends_with(":Update") || line.ends_with(":LateUpdate")) got.push_back(line);
        ASSERT_EQ(got, expected) << "frame " << frame;
    }
    // Also covers the StartOnly behaviours, which appear in liveOrder but write none of the lines
    // compared above.
    EXPECT_EQ(engine.world().LiveBehaviourCount(), liveOrder.size());
}

}  // namespace
}  // namespace rm
