#pragma once
// EnemyController: a figure with a health bar. It starts walking at the character when first
// hurt, spills one coin per point of damage (each counted as money when it lands) and plays its
// death at zero health. The character is knocked back by it at most twice.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"

namespace rm {
class Animator;
class Image;
}  // namespace rm

class EnemyController : public rm::Behaviour {
    RM_COMPONENT(EnemyController)
public:
    // Editor-set.
    rm::Ref<rm::GameObject> moneyPrefab;
    rm::Ref<rm::Image> lifeSlider;  // its parent is the bar's holder
    float moneyDropHeight = 0;
    float enemyHealth = 0;
    bool walkingEnemy = true;

    // Run-time.
    rm::Vec3 initialScale{1, 1, 1};
    float damageTaken = 0;
    bool isDead = false;
    bool isWalking = false;
    int playerHitAmount = 0;
    rm::Ref<rm::Animator> animator;

    void Start() override;

    void GetShot(float damage);       // a bullet hit
    void IncrementPlayerHitAmount();  // the character ran into it
    void Walk();
    void Die();
};
