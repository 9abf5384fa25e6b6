/*
 * Checks the order in which an Event calls its handlers and how long each one stays subscribed.
 * Subscribe hands back a Subscription that owns the handler's place in the list; resetting,
 * overwriting or destroying it takes the handler out, and a Subscriptions holder does the same for
 * those added to it. Handlers append letters to a string or bump a counter, so one comparison
 * shows who ran and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace rm {
namespace {

// D lives only inside its block, so it hears 3 and not 4. B drops out after 1, and A and C keep
// their order around the gap, which leaves two handlers to count at the end.
TEST(Event, RaisesInTheOrderSubscribedUntilTheSubscriptionGoes) {
    Event<int> e;
    std::vector<std::string> seen;
    Subscription a = e.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    Subscription b = e.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    Subscription c = e.Subscribe([&](int v) { seen.push_back("c" + std::to_string(v)); });
    e.Raise(1);
    b.Reset();
    e.Raise(2);
    {
        Subscription d = e.Subscribe([&](int v) { seen.push_back("d" + std::to_string(v)); });
        e.Raise(3);
    }
    e.Raise(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2", "a3", "c3", "d3", "a4", "c4"}));
    EXPECT_EQ(e.Count(), 2u);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

// What a handler does to the list while it is raised, and what the first and second raise call.
struct DuringRaise {
    const char* what;
    // Subscribes handlers to E, keeping their subscriptions in SUBS; LOG records the calls.
    std::function<void(Event<>& e, std::vector<Subscription>& subs, std::string& log)> setUp;
    const char* firstRaise;
    const char* secondRaise;
};

TEST(Event, ChangesMadeDuringARaiseAreSafe) {
    const std::vector<DuringRaise> cases = {
        {"a handler removes itself",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             // Both slots exist before either handler is made: handlers look SUBS up by index when
             // they run, and filling it by assignment does not reallocate it.
             subs.resize(2);
             subs[0] = e.Subscribe([&] { log += "a"; subs[0].Reset(); });
             subs[1] = e.Subscribe([&] { log += "b"; });
         },
         "ab", "b"},
        {"a handler removes a later one, which is not called any more",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.resize(2);
             // B stands later in the list, so the raise has not reached it when it is removed: the
             // first log is already just "a".
             subs[0] = e.Subscribe([&] { log += "a"; subs[1].Reset(); });
             subs[1] = e.Subscribe([&] { log += "b"; });
         },
         "a", "a"},
        {"a handler removes an earlier one",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.resize(2);
             subs[0] = e.Subscribe([&] { log += "a"; });
             subs[1] = e.Subscribe([&] { log += "b"; subs[0].Reset(); });
         },
         "ab", "b"},
        {"a handler subscribed during a raise waits for the next one",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.reserve(8);  // the handler below adds to SUBS while it runs
             subs.push_back(e.Subscribe([&] {
                 log += "a";
                 // The size test lets only the first call subscribe, so the second raise logs
                 // "an"; without it SUBS would grow at each raise.
                 if (subs.size() == 1) subs.push_back(e.Subscribe([&] { log += "n"; }));
             }));
         },
         "a", "an"},
        {"many handlers subscribed during a raise move no running handler",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.reserve(80);
             subs.push_back(e.Subscribe([&] {
                 log += "a";
                 if (subs.size() == 1)
                     for (int i = 0; i < 64; ++i) subs.push_back(e.Subscribe([] {}));
                 log += "!";  // runs after the list grew under it
             }));
         },
         "a!", "a!"},
        {"a nested raise of the same event calls every handler inside the outer one",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.push_back(e.Subscribe([&] {
                 log += "a";
                 // Only the first "a" of a raise sees a log of length one, which stops the
                 // recursion. The order is outer a, nested a, nested b, outer b.
                 if (log.size() == 1) e.Raise();
             }));
             subs.push_back(e.Subscribe([&] { log += "b"; }));
         },
         "aabb", "aabb"},
        {"a nested raise skips a handler the outer one removed",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.resize(2);
             subs[0] = e.Subscribe([&] {
                 log += "a";
                 // True only until the first call removes B, so the nested raise calls A once more
                 // and goes no deeper: "aa".
                 if (subs[1]) {
                     subs[1].Reset();
                     e.Raise();
                 }
             });
             subs[1] = e.Subscribe([&] { log += "b"; });
         },
         "aa", "a"},
        {"a handler clears the event",
         [](Event<>& e, std::vector<Subscription>& subs, std::string& log) {
             subs.push_back(e.Subscribe([&] { log += "a"; e.Clear(); }));
             subs.push_back(e.Subscribe([&] { log += "b"; }));
         },
         "a", ""},
    };
    for (const DuringRaise& c : cases) {
        SCOPED_TRACE(c.what);
        Event<> e;
        std::vector<Subscription> subs;
        std::string log;
        // Handlers capture what the reference parameters of setUp refer to, that is these three
        // locals, so the captures stay valid after setUp returns.
        c.setUp(e, subs, log);
        e.Raise();
        EXPECT_EQ(log, c.firstRaise);
        // Besides separating the two results, this lets the nested-raise case recurse again, as it
        // tests the length of the log.
        log.clear();
        e.Raise();
        EXPECT_EQ(log, c.secondRaise);
    }
}

TEST(Event, ARaiseCopiesNoHandler) {
    struct Counted {
        int* copies;
        Counted(int* c) : copies(c) {}
        // Declaring a copy constructor leaves the type without an implicit move, so a move of the
        // handler would be counted here too.
        Counted(const Counted& o) : copies(o.copies) { ++*copies; }
        void operator()() const {}
    };
    int copies = 0;
    Event<> e;
    Subscription s = e.Subscribe(Counted(&copies));
    // Storing the handler may copy it; the baseline is taken after that, so only copies made by
    // raising would count.
    const int afterSubscribe = copies;
    for (int i = 0; i < 3; ++i) e.Raise();
    EXPECT_EQ(copies, afterSubscribe);
}

TEST(Event, EitherSideMayGoFirst) {
    int calls = 0;
    {  // the event dies first: its subscriptions go empty and resetting them does nothing
        Subscription kept;
        {
            Event<> e;
            kept = e.Subscribe([&] { ++calls; });
            e.Raise();
        }
        EXPECT_FALSE(kept);
        kept.Reset();
    }
    {  // the subscriber dies first: its handler leaves the list
        Event<> e;
        {
            Subscriptions subscriber;
            subscriber.Add(e.Subscribe([&] { ++calls; }));
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(e.Count(), 0u);
    }
    // One call from each block; the raise after the subscriber's death adds none.
    EXPECT_EQ(calls, 2);
}

TEST(Event, SubscriptionsAndEventsMoveWithTheirHandlers) {
    std::string log;
    Event<> first;
    Subscription a = first.Subscribe([&] { log += "a"; });
    Subscription moved = std::move(a);  // the handler stays, owned by MOVED now
    EXPECT_FALSE(a);
    a.Reset();                          // an emptied subscription removes nothing
    first.Raise();

    Event<> second = std::move(first);  // the list moves; MOVED still reaches it
    second.Raise();
    moved = second.Subscribe([&] { log += "b"; });  // assigning drops what MOVED held
    second.Raise();
    EXPECT_EQ(log, "aab");
    EXPECT_EQ(second.Count(), 1u);

    const Event<> copy = second;  // a copy starts with no handlers
    EXPECT_EQ(copy.Count(), 0u);
    Subscriptions holder;
    holder.Add(second.Subscribe([&] { log += "c"; }));
    const Subscriptions copied = holder;  // and so does a copied holder
    EXPECT_TRUE(copied.empty());
    holder.Reset();
    second.Raise();
    EXPECT_EQ(log, "aabb");
}

TEST(Event, AHandlerMayDestroyTheEventItIsRaisedFrom) {
    // A button's handler closing the panel the button sits on: the event goes away mid-raise.
    auto owner = std::make_unique<Event<>>();
    std::string log;
    // The letter is logged before the reset, so the handler uses none of its captures after its
    // event is gone.
    Subscription a = owner->Subscribe([&] { log += "a"; owner.reset(); });
    Subscription b = owner->Subscribe([&] { log += "b"; });
    owner->Raise();
    EXPECT_EQ(log, "a") << "the handlers went with their event";
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(Event, RaisingWithNoSubscriberDoesNothing) {
    Event<> never;
    never.Raise();
    Event<> emptied;
    // Reset acts on the temporary that Subscribe returns, so the handler is out of the list before
    // the raise and FAIL does not run.
    emptied.Subscribe([] { FAIL() << "a subscription dropped at once keeps no handler"; }).Reset();
    emptied.Raise();
    EXPECT_EQ(emptied.Count(), 0u);
}

}  // namespace
}  // namespace rm
