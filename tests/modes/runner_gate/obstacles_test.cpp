// Obstacles (crashes, damage, the health text, growth with the level), the high-score sign of
// the level-end field, stackables and money pickups.

#include <gtest/gtest.h>

#include <vector>

#include "modes/runner/end_game_manager.h"
#include "modes/runner/money_collectable_controller.h"
#include "modes/runner/obstacle_controller.h"
#include "modes/runner_gate/runner_player_controller.h"
#include "modes/runner_gate/stackable_controller.h"
#include "modes/runner_gate/stackable_reward.h"
#include "platform/physics/collider.h"
#include "runner_gate_fixture.h"

namespace runner_gate_test {
namespace {

class ObstaclesTest : public RunnerGateTest {
protected:
    // The object stays inactive while its collider, health and text are set, and Start wakes it.
    // Tests can therefore still change fields such as isObstacleImmune in between. With a parent,
    // the block becomes part of that field.
    ObstacleController& MakeObstacle(float health, rm::GameObject* parent = nullptr, bool withText = true) {
        rm::GameObject& o = *rm::GameObject::Create("Block", parent ? &parent->transform() : nullptr);
        o.SetActive(false);
        auto& box = o.AddComponent<rm::BoxCollider>();
        box.SetIsTrigger(true);
        ObstacleController& obstacle = o.AddComponent<ObstacleController>();
        obstacle.colliders = {&box};
        obstacle.maxHealth = health;
        if (withText) obstacle.healthText = &Child(o, "Health").AddComponent<rm::TextMesh3D>();
        return obstacle;
    }
    static void Start(rm::Component& c) { c.gameObject().SetActive(true); }
    static bool Collides(const ObstacleController& o) { return o.colliders[0]->enabled(); }
};

TEST_F(ObstaclesTest, CrashesAndDamageLowerTheHealthDownToZeroAndNoFurther) {
    // A damage of 0 means no hit at all, only the crash. In the fourth case the hit takes 2 to 1
    // and the crash takes 1 to 0; in the third the hit of 10 already ends at 0, so no crash
    // follows.
    const struct {
        const char* what;
        float health;
        bool immune;
        float damage;  // then a crash
        float healthAfter;
        const char* text;
        bool shrinks;
    } cases[] = {
        {"a crash takes a point", 3, false, 0, 2, "2", false},
        {"an immune block keeps its health", 3, true, 5, 3, "3", false},
        {"damage past the health stops at 0", 3, false, 10, 0, "0", true},
        {"the last point goes with the crash", 2, false, 1, 0, "0", true},
        {"a fraction is cut off in the text", 8.9f, false, 0, 7.9f, "7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ObstacleController& o = MakeObstacle(c.health);
        o.isObstacleImmune = c.immune;
        Start(o);
        Frame();
        // The sound counter runs on through all the cases, so each one compares with its own
        // starting count.
        const int playsBefore = obstacleSound.plays;
        if (c.damage > 0) o.DecreaseHealth(c.damage);
        // A block whose health is used up no longer stands, and the crash is left out for it.
        if (o.IsStanding()) o.PlayerCrashed();
        EXPECT_FLOAT_EQ(o.currentHealth, c.healthAfter);
        EXPECT_EQ(o.healthText->text(), c.text);
        // A crash or a last hit turns the colliders off, immune or not.
        EXPECT_FALSE(Collides(o));
        // The sound is checked only where the crash is the sole event or the block is immune. The
        // immune case takes a hit and a crash but must play just one sound.
        if (c.damage == 0 || c.immune) {
            EXPECT_EQ(obstacleSound.plays, playsBefore + 1);
            EXPECT_EQ(obstacleSound.lastHost, &o);
        }
        // Half a second gives the shrinking time to finish. A block at zero health ends up tiny
        // but is not destroyed, and a block with health left keeps its scale.
        Run(0.5);
        EXPECT_EQ(o.transform().localScale().x < 0.01f, c.shrinks);
        EXPECT_FALSE(o.IsDestroyRequested());
    }
}

TEST_F(ObstaclesTest, HealthGrowsWithTheStoredLevelAndAMissingTextIsLogged) {
    // The level is stored before the block wakes, since its health is raised from it. Level 9
    // holds two full steps of 4, so 5 + 2 * 5 = 15, and both the maximum and the current health
    // get it.
    rm::PlayerPrefs::SetInt(Data::Level, 9);
    ObstacleController& grown = MakeObstacle(5);
    grown.shouldIncreaseHealthPerLevel = true;  // every 4 levels, by the health once
    Start(grown);
    Frame();
    EXPECT_FLOAT_EQ(grown.maxHealth, 15);
    EXPECT_FLOAT_EQ(grown.currentHealth, 15);
    EXPECT_EQ(grown.healthText->text(), "15");

    // A missing text costs only the log line, which names the object. Damage still counts: 4 - 1 =
    // 3.
    ObstacleController& plain = MakeObstacle(4, nullptr, false);
    plain.gameObject().set_name("Crate 7");
    Start(plain);
    Frame();
    EXPECT_TRUE(log.Contains("Health text of object Crate 7 is not assigned."));
    plain.DecreaseHealth(1);
    EXPECT_FLOAT_EQ(plain.currentHealth, 3);
}

// A level-end field with its manager and sign. The field stands at z 100 while the sign and the
// blocks are placed inside it, so the distances in these tests are local to the field, not world
// positions.
class FieldTest : public ObstaclesTest {
protected:
    FieldTest() {
        field = rm::GameObject::Create("Field");
        field->transform().SetPosition({0, 0, 100});
        manager = &field->AddComponent<EndGameManager>();
        sign = &Child(*field, "Sign");
        manager->highscoreSign = sign;
        manager->highscoreText = &Child(*sign, "Distance").AddComponent<rm::TextMesh3D>();
        manager->useHighscorePost = true;
    }
    rm::GameObject* field = nullptr;
    EndGameManager* manager = nullptr;
    rm::GameObject* sign = nullptr;
};

TEST_F(FieldTest, TheSignMovesOncePerRunToAFurtherStopAndStoresIt) {
    rm::PlayerPrefs::SetFloat(Data::HighscoreZPos, 12.5f);
    ObstacleController& near = MakeObstacle(5, field);
    near.transform().SetLocalPosition({0, 0, 10});
    ObstacleController& far = MakeObstacle(5, field);
    far.transform().SetLocalPosition({0, 0, 20});
    ObstacleController& loose = MakeObstacle(5);  // on the track, in no field
    for (ObstacleController* o : {&near, &far, &loose}) Start(*o);
    Frame();
    // The sign starts at the best distance so far.
    EXPECT_FLOAT_EQ(sign->transform().localPosition().z, 12.5f);
    // The text cuts the fraction off, 12.5 to "12", but the sign itself stands at the full
    // distance.
    EXPECT_EQ(manager->highscoreText->text(), "12");
    EXPECT_TRUE(near.IsEndGameObstacle());
    EXPECT_FALSE(loose.IsEndGameObstacle());

    // A run that ends short of the sign moves nothing, and uses up the run's one move.
    near.EndGameOnLevelEnd();
    Run(0.5);
    EXPECT_FLOAT_EQ(sign->transform().localPosition().z, 12.5f);
    EXPECT_FLOAT_EQ(rm::PlayerPrefs::GetFloat(Data::HighscoreZPos, 0), 12.5f);
    // This stop at 20 is further than 12.5 and would move the sign, but the earlier call has
    // already used the run's move.
    far.EndGameOnLevelEnd();
    Run(0.5);
    EXPECT_FLOAT_EQ(sign->transform().localPosition().z, 12.5f);

    // The next run (a fresh field) moves it and stores the new distance when the move ends.
    manager->setHighscoreCalled = false;
    far.EndGameOnLevelEnd();
    // At 0.2 seconds the sign is still on its way, so the old best must still be stored. After 0.3
    // more the move is over and 20 is written.
    Run(0.2);
    EXPECT_FLOAT_EQ(rm::PlayerPrefs::GetFloat(Data::HighscoreZPos, 0), 12.5f);
    Run(0.3);
    EXPECT_NEAR(sign->transform().localPosition().z, 20, 1e-4);
    EXPECT_NEAR(rm::PlayerPrefs::GetFloat(Data::HighscoreZPos, 0), 20, 1e-4);
    EXPECT_EQ(manager->highscoreText->text(), "20");
    loose.EndGameOnLevelEnd();  // nothing to report to
}

TEST_F(FieldTest, WithoutTheSignNothingMoves) {
    rm::PlayerPrefs::SetFloat(Data::HighscoreZPos, 12.5f);  // a best distance that would place it
    manager->useHighscorePost = false;
    ObstacleController& far = MakeObstacle(5, field);
    far.transform().SetLocalPosition({0, 0, 30});
    Start(far);
    Frame();
    far.EndGameOnLevelEnd();
    Run(0.5);
    // The sign keeps its starting place at 0: neither the stored 12.5 nor the stop at 30 moves it,
    // and the stored distance stays as it was.
    EXPECT_FLOAT_EQ(sign->transform().localPosition().z, 0);
    EXPECT_FLOAT_EQ(rm::PlayerPrefs::GetFloat(Data::HighscoreZPos, 0), 12.5f);
}

class StackableTest : public RunnerGateTest {
protected:
    // Sets everything while the crate is inactive, then wakes it and runs one frame, so it is
    // ready for hits when returned. The bar's fill is start / max, so max must not be 0.
    StackableController& MakeStackable(float max, float start, bool slider = true) {
        rm::GameObject& o = *rm::GameObject::Create("Crate");
        o.SetActive(false);
        StackableController& s = o.AddComponent<StackableController>();
        s.maxStackCount = max;
        s.currentStackCount = start;
        s.isSliderActive = slider;
        rm::GameObject& sliderParent = Child(o, "SliderParent");
        s.sliderParent = &sliderParent.transform();
        s.slider = &Child(sliderParent, "Bar").AddComponent<rm::Image>();
        s.slider->SetFillAmount(start / max);
        rm::GameObject& textParent = Child(o, "TextParent");
        s.textParent = &textParent.transform();
        s.text = &Child(textParent, "Count").AddComponent<rm::TextMesh3D>();
        o.SetActive(true);
        Frame();
        return s;
    }
};

// The count is not cut to the maximum: 9 + 5 = 14 against a maximum of 10. The bar stops at 1 and
// its holder is hidden. Once the crate is full, a further hit changes neither count nor text.
TEST_F(StackableTest, TheLastHitMayPassTheMaximumAndLaterHitsAreIgnored) {
    StackableController& s = MakeStackable(10, 9);
    s.Stack(5);
    EXPECT_FLOAT_EQ(s.currentStackCount, 14);
    EXPECT_EQ(s.text->text(), "14");
    // The bar fills over time while the count and text change at once, so only the bar needs the
    // wait.
    Run(0.3);
    EXPECT_FLOAT_EQ(s.slider->fillAmount(), 1);
    EXPECT_FALSE(s.sliderParent->gameObject().activeSelf());
    s.Stack(5);
    EXPECT_FLOAT_EQ(s.currentStackCount, 14);
    EXPECT_EQ(s.text->text(), "14");
}

TEST_F(StackableTest, WithoutItsSliderTheCountAndTextStillChange) {
    StackableController& s = MakeStackable(10, 0, false);
    EXPECT_FALSE(s.sliderParent->gameObject().activeSelf());
    s.Stack(2.5f);
    Run(0.3);
    // The bar's image stays at 0, as a crate with its slider off does not fill it, while 2.5 is
    // still counted.
    EXPECT_FLOAT_EQ(s.slider->fillAmount(), 0);
    EXPECT_FLOAT_EQ(s.currentStackCount, 2.5f);
    EXPECT_EQ(s.text->text(), "2") << "the number counts what is filled whole";
}

TEST_F(StackableTest, ACratePaysWhenFullOrForItsWholeFillWhenTheRunnerPassesIt) {
    // The crate holds 10 and is worth 10, so the count and the pay run on the same scale. Hits of
    // 4, 4 and 4 show 12 but pay 10. A pass at 7.5 pays 7.5 / 10 * 10 cut to 7, and one at 9.75
    // pays 9, not a rounded 10.
    const struct {
        const char* what;
        std::vector<float> hits;
        bool passed;
        const char* shown;
        float paid;
    } cases[] = {
        {"filled by its hits: all of it, at once", {4, 4, 4}, false, "12", 10},
        {"passed at 7.5 of 10: 7", {2.5f, 2.5f, 2.5f}, true, "7", 7},
        {"passed at a quarter short of full: 9", {5, 4.75f}, true, "9", 9},
        {"passed without a hit: nothing", {}, true, nullptr, 0},
        {"not yet passed: nothing yet", {2.5f}, false, "2", 0},
    };
    rm::GameObject& r = *rm::GameObject::Create("Runner");
    RunnerPlayerController& runner = r.AddComponent<RunnerPlayerController>();
    // The reward measures the pass against the game's runner, so it is set before the first crate
    // exists.
    game->runner = &runner;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from no money, so the amount read later is that crate's alone.
        rm::PlayerPrefs::SetFloat(Data::TotalCurrency, 0);
        StackableController& s = MakeStackable(10, 0);
        s.transform().SetPosition({0, 0, 20});
        StackableReward& reward = s.gameObject().AddComponent<StackableReward>();
        reward.moneyAmount = 10;
        // The runner goes back to 10 units before the crate ahead of the new reward's first frame.
        // Left at 40 from the previous case, it would count as having passed already.
        r.transform().SetPosition({0, 0, 10});
        Frame();
        for (float hit : c.hits) {
            s.Stack(hit);
            if (s.IsFull()) reward.Pay();  // as a bullet does
        }
        if (c.shown) {
            EXPECT_EQ(s.text->text(), c.shown);
        }
        // Just beyond the distance at which a crate counts as passed; the extra 0.1 keeps the test
        // off the exact limit.
        if (c.passed) r.transform().SetPosition({0, 0, 20 + StackableReward::kPassedBy + 0.1f});
        Run(1.5);
        EXPECT_FLOAT_EQ(Money(), c.paid);
        // Hits and passes after it paid pay nothing more.
        s.Stack(10);
        reward.Pay();
        r.transform().SetPosition({0, 0, 40});
        Run(1.5);
        // The crate that was neither filled nor passed is left out, since the hit and the pass
        // above may rightly make it pay. One passed without a hit stays in: filling it afterwards
        // must still pay nothing.
        if (c.passed || c.paid > 0) {
            EXPECT_FLOAT_EQ(Money(), c.paid);
        }
        // The old crate goes before the next case, so it cannot react when the runner is moved
        // again. The frame lets the destruction take place.
        rm::Destroy(&s.gameObject());
        Frame();
    }
}

// Collecting has to guard itself: a second touch may come before the object is destroyed, and must
// add neither money nor a sound.
TEST_F(RunnerGateTest, AMoneyPickupIsCollectedOnce) {
    // Touched on the frame it appears, before its own first frame, it is still collected once.
    {
        rm::GameObject& early = *rm::GameObject::Create("Early money");
        early.AddComponent<rm::BoxCollider>().SetIsTrigger(true);
        auto& money = early.AddComponent<MoneyCollectableController>();
        money.MoneyCollected();
        money.MoneyCollected();
        EXPECT_EQ(collectableSound.plays, 1);
        // Cleared so that the count below belongs to the second pickup alone.
        collectableSound.plays = 0;
    }
    rm::GameObject& o = *rm::GameObject::Create("Money");
    auto& box = o.AddComponent<rm::BoxCollider>();
    box.SetIsTrigger(true);
    auto& money = o.AddComponent<MoneyCollectableController>();
    money.moneyAmount = 3;
    Frame();
    money.MoneyCollected();
    money.MoneyCollected();  // the same frame, before the object is gone
    EXPECT_FALSE(box.enabled());
    EXPECT_EQ(collectableSound.plays, 1);
    EXPECT_EQ(collectableSound.lastHost, &money);
    // Gives the collected pickup time to pay and to be removed, both of which are checked next.
    Run(1);
    EXPECT_FLOAT_EQ(Money(), 3 + 1);  // the early one's default amount and this one's
    EXPECT_EQ(rm::GameObject::Find("Money"), nullptr);
}

}  // namespace
}  // namespace runner_gate_test
