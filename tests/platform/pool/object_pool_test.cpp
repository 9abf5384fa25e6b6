/*
 * Checks the life of pooled items: made on demand, handed out, taken back, reused, and discarded
 * when the pool is full or cleared. The fixture's pool writes a journal line from each of its four
 * steps, so tests can compare the order of calls as well as the counts. Returns that the pool
 * refuses are checked through its return value and the error log. A few tests use pools of plain
 * ints, which need no game objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/pool/object_pool.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

// A pool of bullets made from nothing, with every step written to a journal.
class ObjectPoolTest : public EngineTest {
protected:
    // The steps capture the fixture, so the journal and the numbering are shared by every pool
    // made here, and by copies of those pools. A pool must not outlive the test.
    ObjectPool<Ref<GameObject>> MakePool(std::size_t maxSize) {
        return ObjectPool<Ref<GameObject>>(
            "bullets",
            [this] {
                journal.push_back("make");
                return Ref<GameObject>(GameObject::Create("Bullet" + std::to_string(++made)));
            },
            [this](Ref<GameObject>& b) {
                journal.push_back("take " + b->name());
                b->SetActive(true);
            },
            [this](Ref<GameObject>& b) {
                journal.push_back("return " + b->name());
                b->SetActive(false);
            },
            [this](Ref<GameObject>& b) {
                journal.push_back("discard " + b->name());
                // Destroying the object makes every Ref to it test false, which is how tests see
                // that a discard happened.
                DestroyImmediate(b.get());
            },
            /*defaultCapacity=*/10, maxSize);
    }
    // Empties the journal as it reads it, so each comparison covers only what happened since the
    // last call. Not to be confused with the pool's own Take, which hands out an item.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    int made = 0;
};

using Lines = std::vector<std::string>;

TEST_F(ObjectPoolTest, MakesOnlyWhenNothingWaitsAndReusesWhatCameBack) {
    auto pool = MakePool(1000);
    EXPECT_EQ(made, 0);  // nothing is made in advance
    Ref<GameObject> a = pool.Take();
    Ref<GameObject> b = pool.Take();
    EXPECT_EQ(Take(), (Lines{"make", "take Bullet1", "make", "take Bullet2"}));
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 2u);

    EXPECT_TRUE(pool.Return(a));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.CountInactive(), 1u);
    Ref<GameObject> again = pool.Take();
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(Take(), (Lines{"return Bullet1", "take Bullet1"}));
    EXPECT_EQ(made, 2);
    (void)b;
}

TEST_F(ObjectPoolTest, KeepsAtMostMaxSizeAndDiscardsTheRest) {
    auto pool = MakePool(2);
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.Take());
    // Drops the lines from making and taking, leaving the journal to the returns alone.
    Take();
    for (auto& b : out) EXPECT_TRUE(pool.Return(b));
    // The return step runs before the pool decides whether there is room: Bullet3 is first
    // returned, then discarded because two already wait.
    EXPECT_EQ(Take(), (Lines{"return Bullet1", "return Bullet2", "return Bullet3",
                             "discard Bullet3", "return Bullet4", "discard Bullet4"}));
    EXPECT_EQ(pool.CountInactive(), 2u);
    // A discarded item leaves the total too: 4 made less 2 discarded is 2.
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_FALSE(out[2]);  // destroyed by the discard step
    EXPECT_EQ(log.ErrorCount(), 0);

    auto none = MakePool(0);  // keeps nothing: every return is discarded
    Ref<GameObject> c = none.Take();
    // A return that ends in a discard still counts as accepted, so the result is true.
    EXPECT_TRUE(none.Return(c));
    EXPECT_EQ(none.CountAll(), 0u);
    EXPECT_FALSE(c);
}

TEST_F(ObjectPoolTest, RefusedReturnsNameThePoolAndTheItemAndChangeNothing) {
    auto pool = MakePool(10);
    Ref<GameObject> a = pool.Take();
    Ref<GameObject> b = pool.Take();
    ASSERT_TRUE(pool.Return(a));
    Take();

    EXPECT_FALSE(pool.Return(a));
    EXPECT_TRUE(
        log.Contains("pool 'bullets': refused to take back 'Bullet1': it is already in the pool "
                     "(returned twice)"));
    // b is destroyed while handed out, so its return is refused and the message can't give its
    // name.
    DestroyImmediate(b.get());
    EXPECT_FALSE(pool.Return(b));
    EXPECT_TRUE(log.Contains(
        "pool 'bullets': refused to take back a destroyed item: it was destroyed while in use"));
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(Take().empty());  // no step ran for a refused return
    EXPECT_EQ(pool.CountInactive(), 1u);

    // An item the pool never handed out, while it has nothing out.
    ObjectPool<int> ints("ints", [] { return 7; });
    EXPECT_FALSE(ints.Return(3));
    EXPECT_TRUE(
        log.Contains("pool 'ints': refused to take back an item: the pool has handed nothing out"));
}

// The item must already count as returned when the return step runs, or the nested call would be
// accepted and the step would run again inside itself. A limit of 0 is tried as well, where the
// item is about to be discarded instead of kept.
TEST_F(ObjectPoolTest, AReturnMadeAgainFromInsideTheReturnStepIsADoubleReturn) {
    // A flight stopped by the return step reports itself done, which returns the bullet again.
    for (std::size_t maxSize : {std::size_t{10}, std::size_t{0}}) {
        ObjectPool<int>* self = nullptr;
        int returns = 0;
        ObjectPool<int> pool(
            "bullets", [] { return 1; }, {},
            [&](int& item) {
                ++returns;
                EXPECT_FALSE(self->Return(item));
            },
            {}, 10, maxSize);
        // The return step reaches the pool through this pointer, so it has to be set before the
        // first return.
        self = &pool;
        int item = pool.Take();
        EXPECT_TRUE(pool.Return(item));
        EXPECT_EQ(returns, 1) << "max " << maxSize;
        EXPECT_EQ(pool.CountInactive(), maxSize > 0 ? 1u : 0u);
    }
    // One refusal from each of the two limits.
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(ObjectPoolTest, DestroyedWaitingItemsAreSkippedAndClearDiscardsTheRest) {
    auto pool = MakePool(10);
    Ref<GameObject> a = pool.Take(), b = pool.Take(), c = pool.Take();
    pool.Return(a);
    pool.Return(b);
    pool.Return(c);
    DestroyImmediate(c.get());  // say a scene unload took it
    Take();
    // The last item returned is the first handed out. c is on top but destroyed, so it is passed
    // over without a journal line and b comes next.
    EXPECT_EQ(pool.Take(), b);
    // c has dropped out of the total: a waits and b is out.
    EXPECT_EQ(pool.CountAll(), 2u);
    pool.Clear();
    EXPECT_EQ(Take(), (Lines{"take Bullet2", "discard Bullet1"}));
    EXPECT_EQ(pool.CountInactive(), 0u);
    EXPECT_EQ(pool.CountActive(), 1u);  // b is still out

    // A copy keeps the steps and limits but never the items.
    ObjectPool<Ref<GameObject>> copy(pool);
    pool.Return(b);
    EXPECT_EQ(copy.CountAll(), 0u);
    EXPECT_EQ(copy.MaxSize(), 10u);
    // The copy has nothing waiting, so it makes a new bullet even though b waits in the first
    // pool.
    EXPECT_NE(copy.Take(), b);
}

}  // namespace
}  // namespace rm
