/*
 * Runs the QX_ helpers of QuorlExtensions on objects in a test engine and checks the transforms,
 * tweens, components and log lines they leave behind. A tween is started first, then Seconds steps
 * the engine through whole frames, and only then is the result read. Objects that a helper may
 * destroy are followed through Ref handles, which read false once the object is gone, since a raw
 * pointer could not tell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/quorl_extensions.h"
#include "platform/core/game_object.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {

using rm::GameObject;
using rm::Ref;
using rm::Transform;
using rm::Vec3;

using rm::test::ExpectNear;

// The extensions land exactly on their values: closer than the shared default.
constexpr float kTight = 1e-4f;

class ExtensionsTest : public rm::test::EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so the tween system is installed before any
    // test body starts a tween.
    ExtensionsTest() { rm::TweenSystem::Install(engine); }
    // Counts 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame
    // instead of cutting off, so 0.15 gives 9 frames even if the product falls just under 9.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(ExtensionsTest, BounceGrowsThenReturnsAndRepeatedBouncesNeverBuildUp) {
    Transform& t = GameObject::Create("Coin")->transform();
    const Vec3 start(2, 2, 2);
    QuorlExtensions::QX_Bounce(t, start);
    Seconds(0.1);
    // Six frames in, each axis should have grown from 2 to 2 * 1.1 = 2.2.
    ExpectNear(t.localScale(), start * 1.1f, 1e-3f);
    QuorlExtensions::QX_Bounce(t, start);  // mid-bounce: restarts from the start scale
    ExpectNear(t.localScale(), start, kTight);
    Seconds(0.05);
    // Two calls back to back, three frames into the previous bounce. If either took the current
    // scale as its base, the final scale would end above 2.
    QuorlExtensions::QX_Bounce(t, start);
    rm::Tween back = QuorlExtensions::QX_Bounce(t, start);
    Seconds(0.1);
    EXPECT_GT(t.localScale().x, start.x);
    EXPECT_TRUE(back.IsActive());  // the returned tween is the shrinking one, still to come
    // Together with the 0.1 above this makes 0.25 seconds since the last call, enough for both the
    // growing and the shrinking tween to be over.
    Seconds(0.15);
    ExpectNear(t.localScale(), start, kTight);
    EXPECT_FALSE(back.IsActive());
    EXPECT_FALSE(rm::Tween::IsTweening(t));
}

TEST_F(ExtensionsTest, ScaleToZeroKeepsOrDestroysTheObject) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* gone = GameObject::Create("Gone");
    GameObject* flat = GameObject::Create("Flat");
    flat->transform().SetLocalScale({3, 4, 5});
    Ref<GameObject> keptRef(kept), goneRef(gone);
    QuorlExtensions::QX_ScaleToZero(kept->transform());
    QuorlExtensions::QX_ScaleToZero(gone->transform(), 0.2f, true);
    QuorlExtensions::QX_ScaleToZeroY(flat->transform(), 0.2f);
    // Outlasts the 0.2 seconds given to two of the calls as well as the default duration the first
    // one relies on.
    Seconds(0.5);
    ASSERT_TRUE(keptRef);
    // The end value is 0.001, not an exact zero. The Y variant leaves the other axes alone, so (3,
    // 4, 5) ends as (3, 0.001, 5).
    ExpectNear(kept->transform().localScale(), Vec3(0.001f), kTight);
    ExpectNear(flat->transform().localScale(), Vec3(3, 0.001f, 5), kTight);
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(log.Contains("Object Gone is destroyed using ObjectScaleToZero()"));
}

TEST_F(ExtensionsTest, ScaleToZeroCanKillTheTweensAlreadyRunning) {
    Transform& t = GameObject::Create("Gate")->transform();
    // No frame runs in this test, so the move cannot finish by itself: only the last argument of
    // the second QX_ScaleToZero call can end it.
    rm::Tween move = rm::tween::LocalMoveX(t, 10, 1);
    QuorlExtensions::QX_ScaleToZero(t, 0.3f, false, false);
    EXPECT_TRUE(move.IsActive());
    QuorlExtensions::QX_ScaleToZero(t, 0.3f, false, true);
    EXPECT_FALSE(move.IsActive());
    // Completing the move would have put x at its target of 10.
    EXPECT_FLOAT_EQ(t.localPosition().x, 0.f);  // killed, not completed
}

TEST_F(ExtensionsTest, BlendShapeWeightTweensFromItsCurrentValue) {
    auto& skin = GameObject::Create("Magnet")->AddComponent<rm::SkinnedMeshRenderer>();
    skin.SetBlendShapeCount(2);
    skin.SetBlendShapeWeight(1, 20);
    rm::Tween tw = QuorlExtensions::QX_SetBlendShapeWeight(skin, 1, 100, 1);
    // A linear ease makes the halfway value easy to work out: 20 + (100 - 20) * 0.5 = 60. It has
    // to be set before the first frame runs.
    tw.SetEase(rm::Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(skin.GetBlendShapeWeight(1), 60.f, 1.f);
    // Brings the total to 1.1 seconds, past the tween's one second, so the weight must rest
    // exactly on 100 while shape 0 stays untouched.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(skin.GetBlendShapeWeight(1), 100.f);
    EXPECT_FLOAT_EQ(skin.GetBlendShapeWeight(0), 0.f);
}

TEST_F(ExtensionsTest, BlendShapeTweenEndsQuietlyWithItsRenderer) {
    GameObject* magnet = GameObject::Create("Magnet");
    auto& skin = magnet->AddComponent<rm::SkinnedMeshRenderer>();
    skin.SetBlendShapeCount(1);
    rm::Tween tw = QuorlExtensions::QX_SetBlendShapeWeight(skin, 0, 100, 1);
    rm::Destroy(magnet);
    // Runs past both the removal of the renderer and the tween's planned end, so a late write to
    // the missing renderer would have time to show up as an error.
    Seconds(1.5);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ExtensionsTest, TreeHelpersReachEveryDescendant) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", &root->transform());
    GameObject* b = GameObject::Create("B", &root->transform());
    GameObject* deep = GameObject::Create("Deep", &a->transform());
    // With A switched off, the layer change has to pass through an inactive object to reach Deep.
    a->SetActive(false);
    QuorlExtensions::QX_SetLayerRecursively(&root->transform(), 9);
    for (GameObject* o : {root, a, b, deep}) EXPECT_EQ(o->layer(), 9) << o->name();
    QuorlExtensions::QX_SetLayerRecursively(nullptr, 3);  // absent: nothing happens

    QuorlExtensions::QX_SetActiveChildren(*root, true);
    EXPECT_TRUE(a->activeSelf());
    QuorlExtensions::QX_SetActiveChildren(*root, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // activeSelf reads the object's own flag, so it stays true here even though the parent A is
    // off.
    EXPECT_TRUE(deep->activeSelf());  // only direct children

    Ref<GameObject> aRef(a), deepRef(deep), rootRef(root);
    QuorlExtensions::QX_DestroyChildren(root->transform());
    // The destruction is checked only after a frame has passed. Deep goes along with its parent A.
    Frame();
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(deepRef);
    ASSERT_TRUE(rootRef);
    EXPECT_EQ(root->childCount(), 0u);
}

TEST_F(ExtensionsTest, ResetTransformWorksInWorldOrLocalSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({5, 0, 0});
    Transform& t = GameObject::Create("Child", &parent->transform())->transform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 90, 0});
    t.SetLocalScale({2, 2, 2});
    // With the parent at x = 5, a world position of zero needs a local x of 0 - 5 = -5.
    QuorlExtensions::QX_ResetTransform(t);
    ExpectNear(t.position(), Vec3(0), kTight);
    ExpectNear(t.localPosition(), Vec3(-5, 0, 0), kTight);
    ExpectNear(t.localScale(), Vec3(1), kTight);
    // The first reset left the scale at 1, so it is changed again to give the local reset
    // something to undo.
    t.SetLocalScale({2, 2, 2});
    QuorlExtensions::QX_ResetLocalTransform(t);
    ExpectNear(t.localPosition(), Vec3(0), kTight);
    ExpectNear(t.position(), Vec3(5, 0, 0), kTight);
    ExpectNear(t.localScale(), Vec3(1), kTight);
}

TEST_F(ExtensionsTest, PrintWritesValuesAndArraysToTheLog) {
    QuorlExtensions::QX_PrintArray(std::vector<int>{1, 2, 3});
    QuorlExtensions::QX_PrintArray(std::vector<int>{});
    QuorlExtensions::QX_Print(true);
    QuorlExtensions::QX_Print(12.5f);
    QuorlExtensions::QX_Print(std::string("level started"));
    QuorlExtensions::QX_Print(*GameObject::Create("Magnet"));
    // Each array element is followed by a comma and a space, the last one included, and an empty
    // array still writes one empty line.
    const std::vector<std::string> expected{"1, 2, 3, ", "", "True", "12.5", "level started",
                                            "Magnet (GameObject)"};
    // Stops the test on a wrong count, so the loop below cannot index past the logged lines.
    ASSERT_EQ(log.Lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.Lines()[i].text, expected[i]);
}

TEST_F(ExtensionsTest, VectorContainsComparesAllThreeComponents) {
    const std::vector<Vec3> slots{{1, 2, 3}, {0, 0, 0}};
    EXPECT_TRUE(QuorlExtensions::QX_Vector3Contains(slots, Vec3(1, 2, 3)));
    // The comparison has a tolerance: a difference of about 0.000001 still counts as equal, while
    // 0.0001 further down does not.
    EXPECT_TRUE(QuorlExtensions::QX_Vector3Contains(slots, Vec3(1, 2, 3.000001f)));
    // Takes Vec3 values and compares z too: (1, 2, 4) differs from the stored (1, 2, 3) only
    // there.
    EXPECT_FALSE(QuorlExtensions::QX_Vector2Contains(slots, Vec3(1, 2, 4)));
    EXPECT_FALSE(QuorlExtensions::QX_Vector3Contains(slots, Vec3(1, 2, 3.0001f)));
    EXPECT_FALSE(QuorlExtensions::QX_Vector3Contains({}, Vec3(0)));
    EXPECT_TRUE(QuorlExtensions::QX_Contains(std::vector<std::string>{"a", "b"}, std::string("b")));
    EXPECT_FALSE(QuorlExtensions::QX_Contains(std::vector<int>{1, 2}, 3));
}

TEST_F(ExtensionsTest, RandomItemIsUniformAndEmptyListIsReported) {
    const std::vector<int> list{10, 20, 30};
    int seen[3] = {};
    // Maps the values 10, 20 and 30 to the slots 0, 1 and 2, for example 20 / 10 - 1 = 1.
    for (int i = 0; i < 3000; ++i) ++seen[QuorlExtensions::QX_GetRandomItem(list) / 10 - 1];
    // An even pick gives about 1000 per slot with a standard deviation near 26, so falling to 850
    // by chance is very unlikely.
    for (int count : seen) EXPECT_GT(count, 850);
    // An empty list yields the type's zero value and logs exactly one error.
    EXPECT_EQ(QuorlExtensions::QX_GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(ExtensionsTest, GetOrAddComponentAddsOnlyOnce) {
    GameObject* o = GameObject::Create("Magnet");
    auto& first = QuorlExtensions::QX_GetOrAddComponent<rm::SkinnedMeshRenderer>(*o);
    auto& second = QuorlExtensions::QX_GetOrAddComponent<rm::SkinnedMeshRenderer>(*o);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(o->GetComponents<rm::SkinnedMeshRenderer>().size(), 1u);
}

}  // namespace
