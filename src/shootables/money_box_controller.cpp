/*
 * Keeps the coins a shot box has scattered until the character picks them up. Start records the
 * body's full scale, SpreadMoney adds coins to collectedMoney, and GetAllMoneyReward hands them to
 * the GameController and empties the list. Start has to run before the first hit, because each
 * squash begins from the recorded scale.
 */
#include "shootables/money_box_controller.h"

#include <cmath>

#include "flow/game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/transform_tweens.h"

void MoneyBoxController::Start() {
    if (rm::GameObject* body = moneyBox.get()) moneyBoxScale = body->transform().localScale();
    collectedMoney.clear();
}

void MoneyBoxController::SpreadMoney(float amount) {
    rm::GameObject* body = moneyBox.get();
    if (body) {
        // The idle bob is a tween on the body: stopping the body's tweens stops it for good.
        rm::Tween::Kill(body->transform());
        // A hit may land during the last squash; starting again from full scale keeps the
        // shrinking from adding up, so a body of scale 1 ends at 0.7 every time.
        body->transform().SetLocalScale(moneyBoxScale);
        rm::tween::Scale(body->transform(), moneyBoxScale - rm::Vec3(0.3f), 0.15f);
    }
    if (rm::GameObject* lid = upperPart.get()) {
        rm::Transform& t = lid->transform();
        rm::Tween::Kill(t);
        rm::Ref<rm::Transform> ref = &t;
        rm::tween::LocalRotate(t, {310, 0, 0}, 0.15f).OnComplete([ref] {
            if (rm::Transform* settle = ref.get()) rm::tween::LocalRotate(*settle, {340, 0, 0}, 0.15f);
        });
    }

    const rm::GameObject* coin = moneyPrefab.get();
    if (!coin) return;
    const rm::Vec3 from = body ? body->transform().position() : transform().position();
    // The float counter rounds up: 2.5 runs for 0, 1 and 2 and makes three coins, while zero or
    // less makes none.
    for (float counter = 0; counter < amount; counter += 1) {
        // Coins are parented to this object, not to the body, so hiding the body later does not
        // hide them.
        rm::GameObject* copy = rm::Instantiate(*coin, from, rm::Quat(1, 0, 0, 0), &transform());
        const rm::Vec3 spot(static_cast<float>(rm::Random::Range(-5, 5)), -0.3f,
                            static_cast<float>(rm::Random::Range(-2, 2)));
        rm::tween::LocalJump(copy->transform(), spot, 5, 1, 0.5f);
        const float a = static_cast<float>(rm::Random::Range(-60, 60));
        const float b = static_cast<float>(rm::Random::Range(-60, 60));
        rm::tween::LocalRotate(copy->transform(), {0, a, b}, 0.5f);
        collectedMoney.emplace_back(copy);
    }
}

void MoneyBoxController::GetAllMoneyReward() {
    if (rm::GameObject* body = moneyBox.get()) {
        rm::Tween::Kill(body->transform());
        body->SetActive(false);
    }
    if (auto* box = gameObject().GetComponent<rm::BoxCollider>()) box->SetEnabled(false);
    GameController* game = GameController::instance.get();
    for (const auto& entry : collectedMoney) {
        rm::GameObject* coin = entry.get();
        if (!coin) continue;
        rm::Tween::Kill(coin->transform());
        if (game) game->Collect(*coin, 1, true, true);
    }
    collectedMoney.clear();
}
