/*
 * Checks the end of a level: bullet piles, the magnet that empties them, and the marker of the
 * farthest stop. A pile shows as many layers as its level, hands out bullets from the top layer
 * down and pays once it is used up. The magnet takes bullets at the interval and within the reach
 * set on the shared game controller. Objects are built inactive and switched on when their fields
 * are filled, and time then advances only through Frame and Run, so the expected counts depend on
 * how many frames were played.
 */
#include <gtest/gtest.h>

#include "platform/core/layers.h"
#include "shootables/end_game_magnet_controller.h"
#include "shootables/end_game_object_controller.h"
#include "shootables/high_score_controller.h"
#include "shootables_fixture.h"

namespace {

using shootables_test::ShootablesTest;

constexpr int kPileLayer = 13;

class LevelEndTest : public ShootablesTest {
protected:
    LevelEndTest() {
        rm::LayerMask::Define(kPileLayer, "EndGameObject");
        // At 60 frames a second 0.1 s is six frames between pulls. A reach of 20 covers a pile at
        // 110 from a magnet at 100, but not one at 200.
        game->levelEndMagnetIntervals = {0.1f};
        game->levelEndMagnetDistance = 20;
    }
    // Layer names are set through static calls and would otherwise stay defined for later tests.
    ~LevelEndTest() override { rm::LayerMask::ResetToDefaults(); }

    /// A pile at Z whose layers hold COUNTS bullets, first layer first.
    EndGameObjectController& MakePile(float z, int level, std::vector<int> counts) {
        rm::GameObject& root = *rm::GameObject::Create("Pile");
        // Kept inactive until the level, layers and label are set, so the pile cannot start with
        // half of them.
        root.SetActive(false);
        root.SetTag("EndGameObject");
        root.SetLayer(kPileLayer);
        root.transform().SetPosition({0, 0, z});
        Trigger(root).SetSize({4, 4, 1});
        auto& pile = root.AddComponent<EndGameObjectController>();
        pile.objectLevel = level;
        std::vector<rm::Ref<rm::GameObject>>* layers[] = {&pile.firstLayer, &pile.secondLayer, &pile.thirdLayer,
                                                          &pile.fourthLayer, &pile.fifthLayer};
        // Layers not given get one bullet each: {2, 2} becomes {2, 2, 1, 1, 1}. The extra ones
        // must stay out of the count when the level is lower.
        counts.resize(5, 1);
        for (int l = 0; l < 5; ++l)
            for (int i = 0; i < counts[static_cast<std::size_t>(l)]; ++i)
                layers[l]->emplace_back(&Child(root, "L" + std::to_string(l + 1)));
        pile.bulletAmountText = &Label(root, "Count");
        root.SetActive(true);
        // Lets the pile start, so its active list, count and label are ready when the caller reads
        // them.
        Frame();
        return pile;
    }
    // Plays no frame itself, unlike MakePile. The caller does, and so controls when the first pull
    // happens.
    EndGameMagnetController& MakeMagnet(float z) {
        rm::GameObject& root = *rm::GameObject::Create("GunMagnet");
        root.SetActive(false);
        root.transform().SetPosition({0, 0, z});
        auto& magnet = root.AddComponent<EndGameMagnetController>();
        magnet.randomPositions.emplace_back(&Child(root, "Spot"));
        root.SetActive(true);
        return magnet;
    }
    static std::string LayerOf(const rm::Ref<rm::GameObject>& bullet) {
        return bullet->name();
    }
};

TEST_F(LevelEndTest, APileShowsItsLayersTopFirst) {
    struct Case { int level; std::vector<std::string> order; } const cases[] = {
        {1, {"L1"}},
        {2, {"L2", "L1"}},
        {3, {"L3", "L2", "L1"}},
        {4, {"L4", "L3", "L2", "L1"}},
        {5, {"L5", "L4", "L3", "L2", "L1"}},
        {0, {"L5", "L4", "L3", "L2", "L1"}},  // out of range shows everything
    };
    for (const Case& c : cases) {
        EndGameObjectController& pile = MakePile(100, c.level, {1, 1, 1, 1, 1});
        std::vector<std::string> order;
        for (const auto& b : pile.activeObjects) {
            order.push_back(LayerOf(b));
            EXPECT_TRUE(b->activeSelf());
        }
        EXPECT_EQ(order, c.order) << c.level;
        // The label counts only the shown bullets: with one per layer, level 3 reads "3".
        EXPECT_EQ(pile.bulletAmountText->text(), std::to_string(c.order.size()));
        // The layers above the level stay hidden.
        for (const auto& b : pile.fifthLayer) EXPECT_EQ(b->activeSelf(), c.level == 5 || c.level == 0);
    }
}

TEST_F(LevelEndTest, APileGivesAllButItsLastBulletThenPaysAFifthAndGoes) {
    struct Case { int level; std::vector<int> counts; float pays; } const cases[] = {
        {3, {2, 3, 4}, 1},  // 9 bullets: 8 pulled, 9 / 5 = 1
        {2, {2, 2}, 0},     // fewer than five pays nothing
        {5, {5, 5, 5, 5, 5}, 5},
    };
    for (const Case& c : cases) {
        EndGameObjectController& pile = MakePile(100, c.level, c.counts);
        // Counts only the layers up to the level: level 2 with {2, 2} holds 4, although the three
        // upper layers have a bullet each.
        const int total = pile.initialObjectCount;
        if (c.level == 3) {
            // The top layer of the level 3 pile has four bullets, so the first four pulls must all
            // come from it.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(LayerOf(rm::Ref<rm::GameObject>(pile.GetNextObject())), "L3");
        }
        // The four pulls above are already counted. The loop ends on the null that the pile
        // returns instead of its last bullet, which is why the label stays at 1.
        int pulled = c.level == 3 ? 4 : 0;
        while (pile.GetNextObject()) ++pulled;
        EXPECT_EQ(pulled, total - 1);
        EXPECT_EQ(pile.bulletAmountText->text(), "1");
        EXPECT_FALSE(pile.gameObject().activeSelf());
        // Read after the pile has run out, because the payment arrives during the run below and
        // not with the last pull.
        const float before = Money();
        Run(1.1);
        EXPECT_FLOAT_EQ(Money() - before, c.pays) << c.level;
    }
}

TEST_F(LevelEndTest, TheMagnetPullsOneBulletPerIntervalOnlyWithinReach) {
    EndGameObjectController& pile = MakePile(110, 3, {2, 3, 4});
    EndGameMagnetController& magnet = MakeMagnet(100);
    Frame();
    Frame();
    ASSERT_EQ(magnet.colledtedBullets.size(), 1u);
    EXPECT_EQ(magnet.colledtedBullets[0]->transform().parent(), &magnet.transform());
    // Three frames, half an interval. The next run adds six, which passes the second pull but not
    // the third.
    Run(0.05);
    EXPECT_EQ(magnet.colledtedBullets.size(), 1u);  // resting
    Run(0.1);
    EXPECT_EQ(magnet.colledtedBullets.size(), 2u);
    Run(1.5);
    // The pile held 2 + 3 + 4 = 9 bullets and keeps its last one, so eight is the most the magnet
    // can get.
    EXPECT_EQ(magnet.colledtedBullets.size(), 8u);
    EXPECT_FALSE(pile.gameObject().activeSelf());

    EndGameObjectController& far = MakePile(200, 1, {3});
    // Five intervals, enough for a pile within reach to lose bullets.
    Run(0.5);
    EXPECT_EQ(far.activeObjects.size(), 3u);  // 90 units away: out of reach
}

TEST_F(LevelEndTest, AStoppedMagnetNeverPullsAgainAndReportsWhereItsBulletsAre) {
    // Six bullets outlast the short run below, so the pile still has some to lose when the magnet
    // stops.
    EndGameObjectController& pile = MakePile(110, 2, {3, 3});
    EndGameMagnetController& magnet = MakeMagnet(100);
    Frame();
    Frame();
    Run(0.2);
    // Read before the stop, because StopMagnet empties the list while returning one position for
    // each bullet in it.
    const std::size_t pulled = magnet.colledtedBullets.size();
    ASSERT_GE(pulled, 1u);
    const std::vector<rm::Vec3> positions = magnet.StopMagnet();
    EXPECT_EQ(positions.size(), pulled);
    EXPECT_TRUE(magnet.colledtedBullets.empty());
    const std::size_t left = pile.activeObjects.size();
    // Ten intervals in which a magnet still at work would have taken more.
    Run(1);
    EXPECT_EQ(pile.activeObjects.size(), left);
}

TEST_F(LevelEndTest, TheHighScoreKeepsTheFarthestStop) {
    rm::GameObject& end = *rm::GameObject::Create("LevelEnd");
    end.transform().SetPosition({0, 0, 150});
    rm::GameObject& marker = Child(end, "HighScore");
    auto& high = marker.AddComponent<HighScoreController>();
    Run(0.2);
    EXPECT_FLOAT_EQ(high.highScore, 0);

    // The score is the distance past the level end at 150: 170 stores 20, 160 would be 10 and
    // changes nothing, 185 raises it to 35, and 150 itself is 0 and leaves 35.
    struct Step { float worldZ; float stored; } const steps[] = {
        {170, 20}, {160, 20}, {185, 35}, {150, 35}};
    for (const Step& s : steps) {
        high.SetHighScore({1, 0, s.worldZ});
        // The marker is given time to reach its new place before its position is compared.
        Run(0.3);
        EXPECT_FLOAT_EQ(rm::PlayerPrefs::GetFloat(Data::HighestScore, 0), s.stored) << s.worldZ;
        EXPECT_NEAR(marker.transform().localPosition().z, s.stored, 1e-3) << s.worldZ;
    }
}

TEST_F(LevelEndTest, TheMarkerStartsAtTheStoredScore) {
    // Stored before the marker exists, since the marker picks the score up when it starts. It has
    // no parent here, so its local z is also its world z.
    rm::PlayerPrefs::SetFloat(Data::HighestScore, 42);
    rm::GameObject& marker = *rm::GameObject::Create("HighScore");
    auto& high = marker.AddComponent<HighScoreController>();
    Run(0.2);
    EXPECT_FLOAT_EQ(high.highScore, 42);
    EXPECT_NEAR(marker.transform().localPosition().z, 42, 1e-3);
}

}  // namespace
