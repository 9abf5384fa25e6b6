// What a taken gate's amount does: Speed to the runner's track speed, the other three to its gun.

#include <gtest/gtest.h>

#include "runner_gate_fixture.h"

namespace runner_gate_test {
namespace {

TEST_F(RunnerGateTest, EachBuffGoesToTheSpeedOrTheGun) {
    Frame();
    game->splineFollowerSpeed = 9;
    const struct {
        GateBuffType type;
        float amount;
        float speed, fireRate, range, damage;  // after it, from none
    } cases[] = {
        {GateBuffType::Speed, 3, 12, 0, 0, 1},
        {GateBuffType::Speed, -10, 3, 0, 0, 1},  // never below the floor
        {GateBuffType::FireRate, 6, 9, 2, 0, 1},  // a third of the amount
        {GateBuffType::FireRate, -3, 9, -1, 0, 1},
        {GateBuffType::Range, 5, 9, 0, 5, 1},
        {GateBuffType::Capacity, 4, 9, 0, 0, 2},  // a quarter of damage a step
        {GateBuffType::Capacity, -4, 9, 0, 0, 1},  // never below 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << GateBuffTypeName(c.type) << " " << c.amount);
        game->additionalSpeed = game->additionalFireRate = game->additionalRange = 0;
        game->additionalCapacity = 0;
        game->ApplyGateBuff(c.type, c.amount);
        EXPECT_FLOAT_EQ(game->GetRunnerSpeed(), c.speed);
        EXPECT_FLOAT_EQ(game->GetFireRate(), c.fireRate);
        EXPECT_FLOAT_EQ(game->GetRange(), c.range);
        EXPECT_FLOAT_EQ(game->GetBulletDamage(), c.damage);
    }
    // The field pays by distance, rounded; nothing for a stop before it.
    EXPECT_EQ(game->FieldMoney(12.6f), 13);
    EXPECT_EQ(game->FieldMoney(-2), 0);
    game->fieldMoneyPerUnit = 2;  // a unit of distance pays that many
    EXPECT_EQ(game->FieldMoney(12.6f), 25);
}

}  // namespace
}  // namespace runner_gate_test
