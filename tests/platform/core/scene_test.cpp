/*
 * Covers scene loading, objects kept across loads, lookup by tag, layer names and random ranges.
 * SceneTest installs a small build whose scenes are made by builder functions. The load tests
 * request a scene, step a frame so the request is carried out, and then read the active scene,
 * while Counter's tallies show how many objects woke or were destroyed on the way. The layer and
 * random tests run without the fixture on process-wide state, so they first put it in a known
 * condition.
 */
#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"

namespace rm {
namespace {

using test::EngineTest;

class Counter : public Behaviour {
    RM_COMPONENT(Counter)
public:
    // Static because a load destroys the instances: the totals have to outlive them. They also
    // carry over from test to test, so the fixture sets them to zero.
    static inline int awakes = 0;
    static inline int destroys = 0;
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};

// Returns a builder that keeps its own copies of the names and the flag, since it is run later,
// when the scene is loaded. The tag is the first letter of the name, so "a1" and "a2" share the
// tag "a".
SceneBuilder Objects(std::vector<std::string> names, bool fail = false) {
    return [names, fail](Scene& s, std::string& error) {
        for (const auto& n : names) {
            GameObject& o = s.CreateObject(n);
            o.SetTag(n.substr(0, 1));
            o.AddComponent<Counter>();
        }
        // Failure is reported only after the objects have been made, so the loader has a filled
        // scene to throw away and not an empty one.
        if (fail) error = "level2.json: /objects/1/components/0/capacity: expected an int, got \"eight\"";
        return !fail;
    };
}

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Counter::awakes = Counter::destroys = 0;
        // The position in this list is the build index, so "Level 1" is number 1 and the last
        // valid number is 2.
        SceneManager::SetBuild({{"Loader", Objects({"boot"})},
                                {"Level 1", Objects({"a1", "b1", "a2"})},
                                {"Broken", Objects({"x", "y"}, true)}});
    }
};

TEST_F(SceneTest, LoadHappensAtTheEndOfTheFrameAndReplacesTheScene) {
    SceneManager::LoadScene("Loader");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loader");
    EXPECT_EQ(Counter::awakes, 1);  // a built scene's objects awake once it goes live
    auto op = SceneManager::LoadSceneAsync("Level 1");
    EXPECT_FALSE(op->isDone());
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(Counter::destroys, 1);
    // One object from "Loader" and three from "Level 1" have woken, and the one from "Loader" has
    // been destroyed.
    EXPECT_EQ(Counter::awakes, 4);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneTest, ABrokenSceneIsRefusedWholeAndTheOldOneStays) {
    SceneManager::LoadScene("Level 1");
    Frame();
    // Counted once "Level 1" is live, so any object left over from the refused scene would raise
    // the number.
    const std::size_t live = ObjectRegistry::LiveCount();
    SceneManager::LoadScene("Broken");
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level 1");
    EXPECT_EQ(ObjectRegistry::LiveCount(), live);  // nothing of the broken scene remains
    // The three are those of "Level 1". The two objects of the refused scene were built but never
    // woke.
    EXPECT_EQ(Counter::awakes, 3);
    EXPECT_EQ(Counter::destroys, 0);
    EXPECT_NE(SceneManager::lastLoadError().find("expected an int, got \"eight\""), std::string::npos);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(SceneTest, UnknownScenesAreErrorsThatChangeNothing) {
    SceneManager::LoadScene("Level 9");
    SceneManager::LoadScene(7);
    Frame();
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndTagsAreFoundInSceneOrder) {
    SceneManager::LoadScene("Level 1");
    Frame();
    GameObject& keeper = SceneManager::GetActiveScene().CreateObject("keeper");
    keeper.SetTag("a");
    SceneManager::DontDestroyOnLoad(keeper);
    Ref<GameObject> ref = &keeper;

    auto names = [](const std::vector<GameObject*>& found) {
        std::vector<std::string> out;
        for (auto* o : found) out.push_back(o->name());
        return out;
    };
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("a")), (std::vector<std::string>{"a1", "a2", "keeper"}));
    // The lookup for a single object passes over inactive ones, so with a1 switched off the first
    // match in scene order is a2.
    GameObject::Find("a1")->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("a")->name(), "a2");

    SceneManager::LoadScene("Loader");
    Frame();
    EXPECT_TRUE(ref);
    EXPECT_EQ(names(GameObject::FindGameObjectsWithTag("a")), (std::vector<std::string>{"keeper"}));
}

TEST(Layers, BuiltInNumbersAndMasks) {
    LayerMask::ResetToDefaults();
    // The engine names only its own three; every other layer comes from a build's list.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // Walks all 32 layers, as many as the bits of the mask, to show that after a reset no name is
    // left from an earlier definition.
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(LayerMask::LayerToName(layer), LayerMask::BuiltInName(layer)) << layer;
    EXPECT_EQ(LayerMask::BuiltInName(9), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI"}), (1u << 0) | (1u << 5));
    EXPECT_TRUE(LayerMask::Define(9, "LayerGate"));
    EXPECT_EQ(LayerMask::GetMask({"LayerGate", "UI"}), (1u << 9) | (1u << 5));
    EXPECT_EQ(LayerMask::BuiltInName(9), "") << "a defined layer is not the engine's";
    EXPECT_TRUE(LayerMask::Define(10, "Bullet"));
    EXPECT_EQ(LayerMask::NameToLayer("Bullet"), 10);
    // Three errors are provoked on purpose below, so they are kept out of the test output but
    // still captured and counted.
    Log::SetEcho(false);
    LogCapture log;
    EXPECT_FALSE(LayerMask::Define(11, "Bullet"));   // one name, one number
    EXPECT_FALSE(LayerMask::Define(40, "Far"));
    EXPECT_EQ(LayerMask::GetMask({"Nope"}), 0u);
    // One error each for the name already taken by layer 10, the number 40 outside 0 to 31, and
    // the unknown name, which adds no bit to the mask.
    EXPECT_EQ(log.ErrorCount(), 3);
    Log::SetEcho(true);
    LayerMask::ResetToDefaults();
}

TEST(RandomRange, IntegerUpperBoundIsExcludedAndSeedsRepeat) {
    Random::InitState(7);
    std::vector<int> first;
    bool sawLow = false, sawHigh = false;
    // The values are -2 to 2. With 2000 draws over five values, missing either end by chance is
    // practically impossible, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawLow |= v == -2;
        sawHigh |= v == 2;
        if (i < 10) first.push_back(v);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives back its bound, although the upper bound is otherwise excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    // The replay has to follow the reseeding directly, because any draw in between would shift the
    // sequence against the ten stored values.
    for (int v : first) EXPECT_EQ(Random::Range(-2, 3), v);
    // With a source stuck at zero, the float range must land exactly on its lower bound.
    Random::SetSource([] { return 0u; });
    EXPECT_EQ(Random::Range(0.f, 10.f), 0.f);
    Random::InitState(1);
}

}  // namespace
}  // namespace rm

namespace rm {
namespace {

// Keeps its own tree across loads as soon as it wakes, as the sound pool does.
class Keeper : public Behaviour {
    RM_COMPONENT(Keeper)
public:
    // This takes the root out of the scene while the scene is still going through its roots to
    // wake them.
    void Awake() override { SceneManager::DontDestroyOnLoad(gameObject()); }
};

TEST_F(SceneTest, ARootThatLeavesTheSceneWhileWakingDoesNotSkipTheNext) {
    SceneManager::SetBuild({{"Level", [](Scene& s, std::string&) {
                                 // The keeper must come first: when it leaves, the later roots
                                 // move up one place, and a plain walk by index would step over
                                 // "track".
                                 s.CreateObject("pool").AddComponent<Keeper>();
                                 s.CreateObject("track").AddComponent<Counter>();
                                 s.CreateObject("gates").AddComponent<Counter>();
                                 return true;
                             }}});
    SceneManager::LoadScene("Level");
    Frame();
    // Both "track" and "gates" have to wake; skipping one would leave the tally at 1.
    EXPECT_EQ(Counter::awakes, 2);
    EXPECT_TRUE(GameObject::Find("track")->GetComponent<Counter>()->isActiveAndEnabled());
}

}  // namespace
}  // namespace rm
