/*
 * Checks who an event calls, in what order, and when a subscriber stops being called. Subscribers
 * are lambdas that log or count, added under a key or through a scoped subscription, and the tests
 * compare what was logged after one or more raises.
 */
#include <gtest/gtest.h>

#include "platform/core/event.h"

namespace rm {
namespace {

TEST(Event, RaisesInTheOrderAddedAndRemovesBySubscriber) {
    Event<int> e;
    std::vector<std::string> seen;
    // Only the addresses serve, as subscriber keys; the values are never read.
    int a, b;
    e.Add(&a, [&](int v) { seen.push_back("a" + std::to_string(v)); });
    e.Add(&b, [&](int v) { seen.push_back("b" + std::to_string(v)); });
    e.Raise(1);
    e.Remove(&a);
    e.Raise(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(e.Count(), 1u);
}

// The first raise logs only "a": b is removed before its turn and c was added too late. Since a
// also removed itself, c is alone in the second raise and adds one "c".
TEST(Event, ChangesDuringARaiseAreSafe) {
    Event<> e;
    std::vector<std::string> seen;
    int a, b, c;
    e.Add(&a, [&] {
        seen.push_back("a");
        e.Remove(&b);                                    // removed: not called any more
        e.Add(&c, [&] { seen.push_back("c"); });         // added: waits for the next raise
        e.Remove(&a);                                    // removing itself while running
    });
    e.Add(&b, [&] { seen.push_back("b"); });
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    e.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
}

TEST(Event, RaisingWithNoSubscriberDoesNothingAndScopedSubscriptionsLeave) {
    Event<> e;
    e.Raise();
    int calls = 0;
    {
        // The subscription ends with the block, so of the three raises only the middle one counts.
        ScopedSubscription<> sub(e, [&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(e.Count(), 0u);
}

}  // namespace
}  // namespace rm
