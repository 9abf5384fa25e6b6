// The shootable objects as the levels ship them: each family built from its own template and
// struck by real bullets flying through the collision world.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/content/content_files.h"
#include "platform/content/content_library.h"
#include "platform/content/platform_types.h"
#include "platform/core/engine.h"
#include "look/look.h"
#include "platform/core/layers.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "player/magnet_controller.h"
#include "player/throwable.h"
#include "shootables/double_gate_manager.h"
#include "shootables/end_game_magnet_controller.h"
#include "shootables/end_game_object_controller.h"
#include "shootables/enemy_controller.h"
#include "shootables/manipulative_gate_controller.h"
#include "shootables/money_box_controller.h"
#include "shootables/puppet_stickman_controller.h"
#include "shootables/sand_money_box_controller.h"
#include "shootables/shoot_target_controller.h"
#include "shootables/shooter_gate_controller.h"
#include "shootables/shootables_types.h"
#include "shootables_fixture.h"
#include "support/source_dir.h"

namespace {

using shootables_test::ShootablesTest;

// Loads the shipped templates into a library, places copies of them in the miniature level and
// fires at them. A test calls Place, runs a frame, then calls Shoot, which plays the flight before
// it returns; results are read from the controllers, the game controller's totals or the stored
// money.
class TemplateScenarioTest : public ShootablesTest {
protected:
    TemplateScenarioTest() {
        // The game's layers, as content/build.json names them.
        rm::LayerMask::Define(9, "LayerGate");
        rm::LayerMask::Define(12, "SandMoneyBox");
        rm::LayerMask::Define(13, "EndGameObject");
        AddHud();
        game->levelEndMagnetIntervals = {0.05f};
    }
    // Layer names are defined through static calls and would outlast this test, so the defaults
    // are put back.
    ~TemplateScenarioTest() override { rm::LayerMask::ResetToDefaults(); }

    // The loading is done here and not in the constructor because gtest's ASSERT macros return
    // from the function, which a constructor does not allow. The types are registered before Load,
    // which builds templates out of them.
    void SetUp() override {
        const std::string source = rm::test::SourceDir();
        RegisterPlatformTypes(library.types());
        rm::look::RegisterLookTypes(library.types());  // the enemies' stick figures
        RegisterShootablesTypes(library.types());
        const std::set<std::string> names{
            "templates/Coin.json", "templates/DoubleGate.json", "templates/ShooterGateFireRateNegative.json",
            "templates/ShootTargetTough.json", "templates/Enemy.json", "templates/PuppetStickman.json",
            "templates/PuppetHead.json", "templates/PuppetLimb.json", "templates/ChainedGate.json",
            "templates/MoneyBox.json", "templates/SandMoneyBox.json", "templates/BulletPile.json"};
        std::vector<rm::ContentError> errors;
        std::vector<rm::ContentFile> wanted;
        for (rm::ContentFile& f : rm::ReadContentFolder(std::string(source) + "/content", errors))
            if (names.count(f.relative)) wanted.push_back(std::move(f));
        // A listed template that was renamed or removed would be skipped without a word by the
        // filter above; comparing the counts catches it.
        ASSERT_EQ(wanted.size(), names.size());
        ASSERT_TRUE(library.Load(wanted, errors)) << (errors.empty() ? "" : errors[0].ToString());
    }

    // Copies a loaded template to a position without rotation and returns its component T. The
    // name must belong to a template loaded in SetUp, since the lookup result is dereferenced
    // directly.
    template <class T>
    T& Place(const std::string& name, const rm::Vec3& at) {
        rm::GameObject* copy = rm::Instantiate(*library.FindTemplate(name), at, rm::Quat(1, 0, 0, 0));
        T* c = copy->GetComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    /// A bullet of ammo level LEVEL flying along +z at height Y from X, z 0, to z 40, at about
    /// the game's bullet speed.
    void Shoot(float x, float y, int level) {
        rm::GameObject& bullet = *rm::GameObject::Create("Bullet");
        bullet.AddComponent<rm::SphereCollider>().SetRadius(0.2f);
        bullet.GetComponent<rm::SphereCollider>()->SetIsTrigger(true);
        auto& body = bullet.AddComponent<rm::Rigidbody>();
        // Kinematic and without gravity, the body is not pushed by forces, so the path is left to
        // Throwable.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        // Adds one child per ammo level up to the bullet's own: level 2 gets Model0, Model1 and
        // Model2.
        for (int i = 0; i <= level; ++i) Child(bullet, "Model" + std::to_string(i));
        bullet.AddComponent<Throwable>().MoveTowards({x, y, 0}, {x, y, 40}, 40, level,
                                                     static_cast<int>(rm::Ease::Linear), false);
        // Plays 66 frames (1.1 * 60), so one shot's flight is played out before the next call to
        // Shoot.
        Run(1.1);
    }

    // Holds the templates that Place copies from.
    rm::ContentLibrary library;
};

// Three hits bring the negative gate to +0. In the double gate only the left side is shot, at x
// -2.5, and reaches 8. Deactivating it adds those 8 to the range and closes the right side too.
// The fire rate must still be 0 at the end, which also covers the first gate, deactivated at +0.
TEST_F(TemplateScenarioTest, GatesCountUpUnderFireAndTheChosenSideOfADoubleGatePays) {
    auto& negative = Place<ShooterGateController>("ShooterGateFireRateNegative", {0, 0, 20});
    Frame();
    for (int i = 0; i < 3; ++i) Shoot(0, 1.5f, 0);
    EXPECT_EQ(negative.GateText->text(), "+0\nFire Rate");
    negative.DeactivateGate(true);

    auto& pair = Place<DoubleGateManager>("DoubleGate", {0, 0, 20});
    Frame();
    auto* left = pair.gameObject().FindChild("Left")->GetComponent<ShooterGateController>();
    auto* right = pair.gameObject().FindChild("Right")->GetComponent<ShooterGateController>();
    Shoot(-2.5f, 1.5f, 1);
    Shoot(-2.5f, 1.5f, 1);
    EXPECT_FLOAT_EQ(left->BuffAmount, 8);
    left->DeactivateGate(true);
    EXPECT_FLOAT_EQ(game->additionalRange, 8);
    EXPECT_TRUE(right->IsDeactivated());
    EXPECT_FLOAT_EQ(game->additionalFireRate, 0);
}

TEST_F(TemplateScenarioTest, TargetsEnemiesAndPuppetsPayXPAndCoinsForBullets) {
    auto& target = Place<ShootTargetController>("ShootTargetTough", {0, 0, 20});
    Frame();
    for (int i = 0; i < 4; ++i) Shoot(0, 1.5f, 0);  // the fourth flies past the fallen board
    EXPECT_NEAR(target.rotateObject->transform().localEulerAngles().x, 90, 0.1);
    EXPECT_FLOAT_EQ(XP(), 3);
    // The board stood at z 20, in front of the enemy's place at z 25, so it is removed before the
    // next shots.
    rm::Destroy(&target.gameObject());

    // Money is measured as a difference, so anything paid earlier in the test does not count.
    const float before = Money();
    auto& enemy = Place<EnemyController>("Enemy", {0, 0, 25});
    Frame();
    Shoot(0, 1, 1);
    Shoot(0, 1, 1);
    Run(1.2);
    EXPECT_TRUE(enemy.isDead) << enemy.damageTaken << " at z " << enemy.transform().position().z;
    EXPECT_FLOAT_EQ(Money() - before, 4);
    rm::Destroy(&enemy.gameObject());

    auto& puppet = Place<PuppetStickmanController>("PuppetStickman", {0, 0, 20});
    Frame();
    Shoot(0, 1.2f, 0);
    Shoot(0, 1.2f, 0);
    Run(0.6);
    EXPECT_EQ(puppet.throwedParts.size(), 6u);
    puppet.CollectAllParts();
    Run(0.4);
    // XP adds up over the whole test: 3 from the target and one for each of the six puppet parts,
    // 9 in all.
    EXPECT_FLOAT_EQ(XP(), 3 + 6);
}

// Two level 1 hits leave a power of 1 with all six chains still there, and the third unlocks the
// gate. Only then does a hit change the amount: the level 2 bullet brings it to +3, and
// deactivating the gate adds that 3 to the capacity.
TEST_F(TemplateScenarioTest, AChainedGateOpensUnderFireAndThenCountsItsAmount) {
    auto& gate = Place<ManipulativeGateController>("ChainedGate", {0, 0, 20});
    Frame();
    Shoot(0, 1.7f, 1);
    Shoot(0, 1.7f, 1);
    EXPECT_FLOAT_EQ(gate.gatePower, 1);
    EXPECT_EQ(gate.gateChains.size(), 6u);
    Shoot(0, 1.7f, 1);
    EXPECT_TRUE(gate.isUnlocked);
    Shoot(0, 1.7f, 2);
    EXPECT_EQ(gate.gateBuffAmountText->text(), "+3");
    gate.DeactivateGate(true);
    EXPECT_EQ(game->additionalCapacity, 3);
}

TEST_F(TemplateScenarioTest, MoneyBoxesPayWhatTheyWereShotForAndSandBoxesWhatTheyHold) {
    const float before = Money();
    auto& box = Place<MoneyBoxController>("MoneyBox", {0, 0, 20});
    Frame();
    Shoot(0, 0.8f, 2);
    Shoot(0, 0.8f, 2);
    EXPECT_EQ(box.collectedMoney.size(), 6u);
    // The six pieces shot loose are paid out by this call, one unit of currency each, and are
    // counted after 36 more frames.
    box.GetAllMoneyReward();
    Run(0.6);
    EXPECT_FLOAT_EQ(Money() - before, 6);

    rm::GameObject& magnetObject = *rm::GameObject::Create("Magnet");
    // The magnet is placed far from the box at z 40, and the test makes the touches itself by
    // calling CollectPart, with 18 frames between them.
    magnetObject.transform().SetPosition({0, 30, -200});
    auto& magnet = magnetObject.AddComponent<Core::MagnetController>();
    auto& sand = Place<SandMoneyBoxController>("SandMoneyBox", {0, 0, 40});
    Frame();
    for (int touch = 0; touch < 4; ++touch) {
        sand.CollectPart(magnet);
        Run(0.3);
    }
    Run(0.6);
    EXPECT_TRUE(sand.isCollected);
    // The starting amount was taken before the first box, so the total is 6 from that box plus 6
    // from the sand box.
    EXPECT_FLOAT_EQ(Money() - before, 6 + 6);
}

// The magnet at z 0 is left to work for 180 frames on a pile at z 10. Of the 22 bullets it must
// gather 21, one fewer than the pile began with, and the pile must end up inactive.
TEST_F(TemplateScenarioTest, TheLevelEndMagnetEmptiesAPileDownToItsPayout) {
    auto& pile = Place<EndGameObjectController>("BulletPile", {0, 0, 10});
    rm::GameObject& magnetObject = *rm::GameObject::Create("GunMagnet");
    magnetObject.transform().SetPosition({0, 1.2f, 0});
    auto& magnet = magnetObject.AddComponent<EndGameMagnetController>();
    Frame();
    const int bullets = pile.initialObjectCount;
    EXPECT_EQ(bullets, 22);
    const float before = Money();
    Run(3);
    EXPECT_EQ(static_cast<int>(magnet.colledtedBullets.size()), bullets - 1);
    EXPECT_FALSE(pile.gameObject().activeSelf());
    // This is integer division: 22 / 5 is 4, so the pile pays 4 and the remainder of 2 is dropped.
    EXPECT_FLOAT_EQ(Money() - before, 22 / 5);
}

}  // namespace
