/*
 * Takes an enemy from its first hit to its death. GetShot adds up damage and updates the bar, then
 * either calls Die or starts the walk and shrinks the figure slightly, and in both cases goes on
 * to spill coins. A coin pays through GameController only when its jump completes, so money
 * arrives after the hit. The box collider is switched off by death or by the second collision with
 * the character.
 */
#include "shootables/enemy_controller.h"

#include "flow/game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/box_collider.h"
#include "platform/render/animator.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"

void EnemyController::Start() {
    damageTaken = 0;
    isDead = false;
    isWalking = false;
    playerHitAmount = 0;
    animator = gameObject().GetComponent<rm::Animator>();
    initialScale = transform().localScale();
}

void EnemyController::GetShot(float damage) {
    if (isDead) return;
    damageTaken += damage;
    // Back to full size first, so the shrink below shows again on every hit the enemy survives.
    transform().SetLocalScale(initialScale);
    // With 50 health and 20 damage taken the bar shows 0.6. The test for zero health avoids a
    // division by zero.
    if (rm::Image* bar = lifeSlider.get())
        bar->SetFillAmount(enemyHealth != 0 ? (enemyHealth - damageTaken) / enemyHealth : 0);
    if (enemyHealth - damageTaken <= 0) {
        Die();
    } else {
        // isWalking stays set, so later hits do not start the walk again.
        if (!isWalking && walkingEnemy) Walk();
        rm::tween::Scale(transform(), initialScale - rm::Vec3(0.1f), 0.1f);
    }

    // One coin per point of damage, rounded up; the killing hit pays too.
    const rm::GameObject* coin = moneyPrefab.get();
    if (!coin) return;
    const rm::Vec3 at = transform().position();
    // Damage of 2.5 runs with counter at 0, 1 and 2 and drops three coins.
    for (float counter = 0; counter < damage; counter += 1) {
        rm::GameObject* copy = rm::Instantiate(*coin, at, rm::Quat(1, 0, 0, 0));
        const float dx = static_cast<float>(rm::Random::Range(-3, 3));
        const float dz = static_cast<float>(rm::Random::Range(-2, 2));
        // The coin may be gone before it lands, so the callback checks a Ref; without a game
        // controller nothing is collected either.
        rm::Ref<rm::GameObject> ref = copy;
        rm::tween::Jump(copy->transform(), {at.x + dx, at.y + moneyDropHeight, at.z + dz}, 5, 1, 1)
            .OnComplete([ref] {
                GameController* game = GameController::instance.get();
                if (rm::GameObject* landed = ref.get(); landed && game) game->Collect(*landed, 1, true, true);
            });
        const float a = static_cast<float>(rm::Random::Range(-60, 60));
        const float b = static_cast<float>(rm::Random::Range(-60, 60));
        rm::tween::Rotate(copy->transform(), {0, a, b}, 1);
    }
}

void EnemyController::Walk() {
    isWalking = true;
    if (rm::Animator* a = animator.get()) a->SetBool("Walk", true);
    rm::tween::LocalMoveZ(transform(), transform().position().z - 20, 10);
}

void EnemyController::Die() {
    // Ends the walk and the shrink, which both run on this transform, so the dead figure stays
    // where it fell.
    rm::Tween::Kill(transform());
    isDead = true;
    if (rm::Animator* a = animator.get()) a->SetTrigger("Dead");
    if (rm::Image* bar = lifeSlider.get())
        if (rm::GameObject* holder = bar->gameObject().parent()) holder->SetActive(false);
    if (auto* box = gameObject().GetComponent<rm::BoxCollider>()) box->SetEnabled(false);
}

void EnemyController::IncrementPlayerHitAmount() {
    playerHitAmount += 1;
    // Knocked back twice is enough: from then on the character runs through.
    if (playerHitAmount >= 2)
        if (auto* box = gameObject().GetComponent<rm::BoxCollider>()) box->SetEnabled(false);
}
