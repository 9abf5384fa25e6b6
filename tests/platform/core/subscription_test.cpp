/*
 * Checks that components hear events for as long as their subscriptions live, through enabling,
 * copying and destruction. A Listener appends its label to the string passed with the event: for
 * the game-wide one from OnEnable to OnDisable, for an Announcer's from Awake until the listener
 * is destroyed. Announce raises the shared event with an empty string, so the result spells the
 * call order. That event is global to these tests, so each one destroys its listeners before it
 * ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

// A game-wide event, as the panels and controllers declare theirs.
Event<std::string&> g_announced;

// Hears the game-wide event while enabled, and the announcer it is pointed at for its whole life.
class Listener : public Behaviour {
    RM_COMPONENT(Listener)
public:
    std::string label = "l";
    // Read once, in Awake, so it has to be set before the object is first activated. Left unset,
    // the listener hears only the game-wide event.
    Ref<class Announcer> announcer;
    void Awake() override;
    void OnEnable() override {
        whileEnabled_.Add(g_announced, [this](std::string& log) { log += label; });
    }
    // Without this, enabling again would add a second handler and the label would appear twice.
    void OnDisable() override { whileEnabled_.Reset(); }

private:
    Subscriptions whileEnabled_;
    Subscriptions forLife_;
};

// Owns an event of its own, as a button owns its clicks.
class Announcer : public Behaviour {
    RM_COMPONENT(Announcer)
public:
    Event<std::string&> said;
};

void Listener::Awake() {
    if (Announcer* a = announcer.get()) forLife_.Add(a->said, [this](std::string& log) { log += label; });
}

class SubscriptionTest : public EngineTest {
protected:
    // The object comes back inactive and subscribes when the test activates it, so the order of
    // activation sets the order of calls.
    Listener& AddListener(const char* name, std::string label) {
        GameObject& o = scene().CreateObject(name);
        o.SetActive(false);  // so Awake sees the announcer set below
        Listener& l = o.AddComponent<Listener>();
        l.label = std::move(label);
        return l;
    }
    std::string Announce() {
        std::string log;
        g_announced.Raise(log);
        return log;
    }
};

TEST_F(SubscriptionTest, AComponentHearsWhileEnabledAndNotOnceDestroyed) {
    Listener& a = AddListener("a", "a");
    Listener& b = AddListener("b", "b");
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    EXPECT_EQ(Announce(), "ab");

    a.SetEnabled(false);
    EXPECT_EQ(Announce(), "b");
    a.SetEnabled(true);  // subscribes again, once, after the others
    EXPECT_EQ(Announce(), "ba");

    // Destroy is given a frame to take effect; DestroyImmediate below is checked at once.
    Destroy(&b.gameObject());
    Frame();
    EXPECT_EQ(Announce(), "a");
    DestroyImmediate(&a.gameObject());
    EXPECT_EQ(Announce(), "");
    EXPECT_EQ(g_announced.Count(), 0u);
}

TEST_F(SubscriptionTest, ACopiedComponentSubscribesForItselfAndOutlivesTheOriginal) {
    Listener& original = AddListener("original", "o");
    original.gameObject().SetActive(true);
    GameObject* copy = Instantiate(original.gameObject());
    // The handler reads the label when called, so renaming after the copy has subscribed still
    // shows.
    copy->GetComponent<Listener>()->label = "c";
    EXPECT_EQ(Announce(), "oc");
    DestroyImmediate(&original.gameObject());
    EXPECT_EQ(Announce(), "c");
    DestroyImmediate(copy);
}

TEST_F(SubscriptionTest, AHandlerThatDestroysALaterSubscriberStopsItsCall) {
    Listener& first = AddListener("first", "f");
    first.gameObject().SetActive(true);
    GameObject* victim = nullptr;
    Subscription destroyer = g_announced.Subscribe([&victim](std::string& log) {
        log += "x";
        // The pointer is emptied before the object dies, so the second announcement does not
        // destroy it again.
        if (victim) DestroyImmediate(std::exchange(victim, nullptr));
    });
    Listener& second = AddListener("second", "s");
    Listener& third = AddListener("third", "t");
    second.gameObject().SetActive(true);
    third.gameObject().SetActive(true);
    victim = &second.gameObject();
    EXPECT_EQ(Announce(), "fxt");
    EXPECT_EQ(Announce(), "fxt");
    DestroyImmediate(&first.gameObject());
    DestroyImmediate(&third.gameObject());
}

TEST_F(SubscriptionTest, AComponentsEventMayGoBeforeOrAfterItsListeners) {
    GameObject& speaker = scene().CreateObject("speaker");
    Announcer& announcer = speaker.AddComponent<Announcer>();
    Listener& early = AddListener("early", "e");
    early.announcer = &announcer;
    early.gameObject().SetActive(true);
    Listener& late = AddListener("late", "l");
    late.announcer = &announcer;
    late.gameObject().SetActive(true);

    std::string log;
    announcer.said.Raise(log);
    EXPECT_EQ(log, "el");
    DestroyImmediate(&early.gameObject());  // a listener goes first
    log.clear();
    announcer.said.Raise(log);
    EXPECT_EQ(log, "l");
    DestroyImmediate(&speaker);  // then the event's owner, with a listener still holding on
    // Its Awake subscription belongs to an event that is already gone, so letting go has no list
    // to touch.
    DestroyImmediate(&late.gameObject());
}

}  // namespace
}  // namespace rm
