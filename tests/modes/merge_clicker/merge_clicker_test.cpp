// The merge-clicker row: where bought balls go, which pair a merge takes and where the new ball
// lands, when the two buttons can be pressed, the speed-up of taps, and what the balls earn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "merge_clicker_fixture.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace merge_clicker_test {
namespace {

using Row = std::vector<std::string>;

// Home i lies at x = -2 + 0.5 * i, so the first ball stands at -2.0 and the tenth at 2.5.
TEST_F(MergeClickerTest, BoughtBallsFillTheHomesFromTheLeftAndTheTenthDisablesAdd) {
    Frame();
    for (int i = 0; i < MergeClickerGameController::kHomeCount; ++i) {
        ASSERT_TRUE(Enabled(*addButton)) << "before ball " << i + 1;
        addButton->button->Click();
        // The list is read anew after each click, and its last entry is the ball just bought.
        const std::vector<BallController*> balls = game->Balls();
        ASSERT_EQ(balls.size(), static_cast<std::size_t>(i + 1));
        EXPECT_FLOAT_EQ(balls.back()->GetBallMovementPos().x, -2.0f + 0.5f * static_cast<float>(i)) << "ball " << i + 1;
        // No frame has run since the click, so a bought ball is put directly at its home and does
        // not fly there.
        EXPECT_FLOAT_EQ(balls.back()->transform().position().x, -2.0f + 0.5f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(game->Balls().back()->GetBallMovementPos().x, 2.5f);
    EXPECT_FALSE(game->CanAddBall());
    EXPECT_FALSE(Enabled(*addButton));
    // The press of a disabled button buys nothing and takes no money.
    const float money = Money();
    // Upgrade is called directly, past the disabled button, so it is the controller's own check
    // that has to refuse.
    addButton->Upgrade();
    EXPECT_EQ(game->Balls().size(), 10u);
    EXPECT_FLOAT_EQ(Money(), money);
    // A merge frees a home, and the button is back once the merged ball has come.
    mergeButton->button->Click();
    // The two old balls are gone and the merged one has arrived after about half a second, leaving
    // nine balls for ten homes.
    Run(0.6);
    EXPECT_TRUE(game->CanAddBall());
    EXPECT_TRUE(Enabled(*addButton));
}

TEST_F(MergeClickerTest, AMergeTakesTheTwoOldestAndTheNewBallEndsAtTheSecondsHome) {
    Frame();
    for (int i = 0; i < 3; ++i) game->CreateBall(BallLevels::one, 0, 0, 0);
    const std::vector<BallController*> abc = game->Balls();
    // These references turn false when their object is destroyed. The raw pointers in abc do not,
    // so the entries for A and B must not be used once the merge is over.
    const rm::Ref<rm::GameObject> a = &abc[0]->gameObject(), b = &abc[1]->gameObject(), c = &abc[2]->gameObject();
    const rm::Vec3 homeB = abc[1]->GetBallMovementPos(), homeC = abc[2]->GetBallMovementPos();

    game->MergeBalls();
    Run(0.25);  // on their way to the merge point, not jumping
    // A still exists at this point, so reading it through abc is allowed here.
    EXPECT_FALSE(abc[0]->ballMovement.IsActive());
    EXPECT_LT(a->transform().position().z, 0.f);
    Run(0.3);
    EXPECT_FALSE(a) << "A merged away";
    EXPECT_FALSE(b) << "B merged away";
    ASSERT_TRUE(c);
    // The new ball is listed at B's home, -1.5, though it is still in flight, and A's home at -2.0
    // is empty.
    EXPECT_EQ(RowNow(), (Row{"two@-1.5", "one@-1.0"}));
    Run(0.6);  // the new ball flies home from the merge point, then jumps there
    // Balls are grouped by level with level one at index 0, so group 1 holds level two.
    BallController* merged = game->ballsInGame[1][0]->GetComponent<BallController>();
    EXPECT_FLOAT_EQ(merged->GetBallMovementPos().x, homeB.x);
    EXPECT_NEAR(merged->transform().position().x, homeB.x, 1e-4f);
    EXPECT_TRUE(merged->ballMovement.IsActive());
    EXPECT_EQ(merged->ballLevelText->text(), "two");
    EXPECT_EQ(merged->GetComponent<rm::MeshRenderer>()->material().color(), rm::Color::Hex(0x00ffff));
    EXPECT_FLOAT_EQ(c->GetComponent<BallController>()->GetBallMovementPos().x, homeC.x);
    // A's home is free again and is the next one taken.
    game->CreateBall(BallLevels::one, 0, 0, 0);
    // The leftmost free home is taken, so the ball goes to -2.0 and not to -0.5 on the right of
    // the row.
    EXPECT_EQ(RowNow(), (Row{"one@-2.0", "two@-1.5", "one@-1.0"}));
}

struct MergeCase {
    const char* name;
    // The order matters twice: it decides the homes, from -2.0 in steps of 0.5, and which balls
    // count as oldest.
    std::vector<BallLevels> row;  // created in this order
    bool canMerge;
    std::vector<std::string> after;  // the row once a press of the merge button has played out
};

class MergeChoiceTest : public MergeClickerTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeChoiceTest, TheHighestLevelWithAPairMerges) {
    const MergeCase& c = GetParam();
    Frame();
    for (BallLevels level : c.row) game->CreateBall(level, 0, 1.5f, -3);
    Run(0.6);
    EXPECT_EQ(game->CanMerge(), c.canMerge);
    EXPECT_EQ(Enabled(*mergeButton), c.canMerge);
    const float money = Money();
    mergeButton->button->Click();
    Run(1.2);
    EXPECT_EQ(RowNow(), c.after);
    if (!c.canMerge) {
        EXPECT_FLOAT_EQ(Money(), money) << "a merge that cannot happen is not paid for";
    }
}

using L = BallLevels;
INSTANTIATE_TEST_SUITE_P(
    Rows, MergeChoiceTest,
    ::testing::Values(
        MergeCase{"ThreeOnes", {L::one, L::one, L::one}, true, {"two@-1.5", "one@-1.0"}},
        MergeCase{"TwoTwosAndAOne", {L::two, L::two, L::one}, true, {"three@-1.5", "one@-1.0"}},
        MergeCase{"OneBeforeTheTwos", {L::one, L::two, L::two}, true, {"one@-2.0", "three@-1.0"}},
        MergeCase{"TwoFivesAlone", {L::five, L::five}, false, {"five@-2.0", "five@-1.5"}},
        MergeCase{"NoPair", {L::one, L::two, L::three, L::four}, false,
                  {"one@-2.0", "two@-1.5", "three@-1.0", "four@-0.5"}},
        MergeCase{"TwoFoursMakeAFive", {L::four, L::five, L::four}, true, {"five@-1.5", "five@-1.0"}},
        // Buying while merging leaves a pair of ones behind: the twos still merge first.
        MergeCase{"OnesAndTwos", {L::one, L::one, L::two, L::two}, true, {"one@-2.0", "one@-1.5", "three@-0.5"}},
        MergeCase{"OnesAndThrees", {L::three, L::one, L::three, L::one}, true,
                  {"one@-1.5", "four@-1.0", "one@-0.5"}}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    // Times must be ascending, because the test walks through them with a single index.
    std::vector<double> taps;  // seconds from the start
    // The last tap plus 2 s. Taps do not add up: three at 0, 0.5 and 1.0 end at 3.0, not at 6.
    double fastUntil;          // the balls jump at time scale 2 until here, then at 1
};

class SpeedUpTest : public MergeClickerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(SpeedUpTest, ATapSpeedsUpForTwoSecondsFromTheLastTap) {
    const TapCase& c = GetParam();
    Frame();
    for (int i = 0; i < 3; ++i) game->CreateBall(BallLevels::one, 0, 0, 0);
    double elapsed = 0;
    std::size_t next = 0;
    // Time and tap index live outside the lambda, so a second call continues where the first
    // stopped. A due tap is delivered before its frame runs, and the 1e-9 margin absorbs the
    // rounding of summing 1/60 many times.
    auto runTo = [&](double until) {
        while (elapsed < until - 1e-9) {
            if (next < c.taps.size() && elapsed >= c.taps[next] - 1e-9) {
                game->OnScreenPressed();
                ++next;
            }
            Frame();
            elapsed += 1.0 / 60.0;
        }
    };
    auto scales = [&] {
        std::vector<float> out;
        for (const BallController* b : game->Balls()) out.push_back(b->jumpTimeScale());
        return out;
    };
    // The last tap came 2 s before fastUntil, so by now every tap has been delivered and only the
    // end of the speed-up is left to see.
    runTo(c.fastUntil - 0.1);
    EXPECT_EQ(scales(), std::vector<float>(3, 2.f)) << "just before " << c.fastUntil << " s";
    runTo(c.fastUntil + 0.1);
    EXPECT_EQ(scales(), std::vector<float>(3, 1.f)) << "just after " << c.fastUntil << " s";
    EXPECT_EQ(tapSound.plays, static_cast<int>(c.taps.size()));
    EXPECT_EQ(tapSound.lastHost, game);
    EXPECT_TRUE(log.Contains("Screen Pressed"));
}

INSTANTIATE_TEST_SUITE_P(Taps, SpeedUpTest,
                         ::testing::Values(TapCase{"One", {0}, 2.0}, TapCase{"AgainAtOneAndAHalf", {0, 1.5}, 3.5},
                                           TapCase{"ThreeQuick", {0, 0.5, 1.0}, 3.0}),
                         [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

TEST_F(MergeClickerTest, SpedUpBallsJumpAndEarnTwiceAsOften) {
    StartPlay();
    Frame();
    game->CreateBall(BallLevels::one, 0, 0, 0);
    game->CreateBall(BallLevels::three, 0, 0, 0);  // 9 a landing once it is home
    // The balls get time to reach their homes, so the counts below start from steady jumping.
    Run(0.6);
    const float start = Money();
    const int landed = game->Balls()[1]->landings();
    Run(4);  // gameSpeed 4 over a jump's way of 4: one landing a second
    EXPECT_EQ(game->Balls()[1]->landings() - landed, 4);
    const float slow = Money() - start;
    // Four landings of a one and a three give 4 * (1 + 9) = 40. The tolerance of 10 allows for one
    // landing of both falling just outside the window.
    EXPECT_NEAR(slow, 4 * (1 + 9), 10.f) << "each ball pays its level's income a landing";

    game->OnScreenPressed();
    const float fastStart = Money();
    // Exactly as long as one tap lasts: 2 s at double speed is again four landings per ball.
    Run(2);
    EXPECT_NEAR(Money() - fastStart, slow, 10.f) << "two sped-up seconds earn what four slow ones do";
}

// Each landing that pays shows what it paid over the ball, and the stored income upgrade
// multiplies what every landing pays.
TEST_F(MergeClickerTest, EachPayoutPopsItsAmountOverTheBallTimesTheIncomeUpgrade) {
    const std::unique_ptr<rm::GameObject> pop = rm::GameObject::CreateTemplate("Pop");
    pop->AddComponent<rm::TextMesh3D>();
    pop->SetTag("Pop");
    const auto shownPops = [] {
        std::vector<rm::TextMesh3D*> texts;
        for (rm::GameObject* o : rm::GameObject::FindGameObjectsWithTag("Pop"))
            if (o->activeInHierarchy()) texts.push_back(o->GetComponent<rm::TextMesh3D>());
        return texts;
    };
    game->payoutPop = pop.get();
    UpgradeVariable income;
    income.UpgradeName = "Income";
    income.upgradeValues = {1, 1.5f, 2};
    game->incomeVariable = &income;
    StartPlay();
    struct Case {
        int incomeLevel;
        const char* shown;  // a level-two ball pays 3 a landing, in whole coins
    };
    for (const Case& c : {Case{1, "+3"}, Case{2, "+5"}, Case{3, "+6"}, Case{7, "+6"}}) {
        SCOPED_TRACE(c.incomeLevel);
        rm::PlayerPrefs::SetInt(income.LevelKey(), c.incomeLevel);
        game->CreateBall(BallLevels::two, 0, 1.5f, -3);
        Run(0.55);  // home, jumping: its first landing is a second on
        const float money = Money();
        const int pops = game->payoutPops();
        Run(1.0);
        EXPECT_EQ(game->payoutPops(), pops + 1);
        EXPECT_NEAR(Money() - money, std::stof(c.shown + 1), 1e-3f);
        const std::vector<rm::TextMesh3D*> texts = shownPops();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text(), c.shown);
        const rm::Vec3 ball = game->Balls().back()->GetBallMovementPos();
        EXPECT_NEAR(texts[0]->transform().position().x, ball.x, 1e-3f) << "over the ball that paid";
        EXPECT_GT(texts[0]->transform().position().y, ball.y);
        game->Balls().back()->DestroyBall();
        game->ballsInGame[1].clear();
        Run(MergeClickerGameController::kPopTime);
        EXPECT_TRUE(shownPops().empty()) << "a pop rises and goes";
    }
}

TEST_F(MergeClickerTest, NoIncomeWhileTheLevelIsNotInPlay) {
    Frame();
    game->CreateBall(BallLevels::two, 0, 0, 0);
    const float money = Money();
    Run(3);
    // The balls did land more than once, so the unchanged money comes from the level not being in
    // play and not from a lack of landings.
    EXPECT_GT(game->Balls()[0]->landings(), 1);
    EXPECT_FLOAT_EQ(Money(), money);
}

TEST_F(MergeClickerTest, TheFirstBallOfTheTargetLevelCompletesTheLevel) {
    StartPlay();
    // The game is already awake, so it has to look at the target when a ball appears and not keep
    // an earlier copy.
    game->targetBallLevel = BallLevels::two;
    Frame();
    game->CreateBall(BallLevels::one, 0, 0, 0);
    game->CreateBall(BallLevels::one, 0, 0, 0);
    game->MergeBalls();
    // Just past the merge, which takes about half a second: the new ball is there, but the stored
    // level has not moved yet.
    Run(0.55);
    EXPECT_TRUE(game->targetReached());
    EXPECT_EQ(Data::StoredLevel(Data::Level), 1) << "the completion waits for the delay";
    Run(1.1);
    EXPECT_EQ(Data::StoredLevel(Data::Level), 2);  // passLevel off: the level completes in place
}

TEST_F(MergeClickerTest, ThePricesStartOverWithEachLevel) {
    // Levels as an earlier game level would have left them in the store.
    rm::PlayerPrefs::SetInt(addUpgrade.LevelKey(), 7);
    rm::PlayerPrefs::SetInt(mergeUpgrade.LevelKey(), 4);
    rm::GameObject& g = *rm::GameObject::Create("NextLevel");
    g.SetActive(false);
    auto& next = g.AddComponent<MergeClickerGameController>();
    next.addBallVariable = &addUpgrade;
    next.mergeBallVariable = &mergeUpgrade;
    // The old controller goes before the new one wakes, so the two are not awake together. The
    // fixture's game pointer is not valid from here on.
    rm::DestroyImmediate(&game->gameObject());  // the old scene's controller is gone
    // Waking is what puts both stored levels back to 1, as no frame runs before the checks.
    g.SetActive(true);
    EXPECT_EQ(Data::StoredLevel(addUpgrade.LevelKey()), 1);
    EXPECT_EQ(Data::StoredLevel(mergeUpgrade.LevelKey()), 1);
}

}  // namespace
}  // namespace merge_clicker_test
