/*
 * Fires bullets at a steady rate while the player controller allows it. Update gathers time up to
 * the interval set by the fire rate, then Fire takes a bullet from the pool, removes the oldest
 * loaded one from the player and sends it straight ahead.
 */
#include "player/shooter.h"

#include <algorithm>
#include <cmath>

#include "flow/game_controller.h"
#include "platform/core/time.h"
#include "platform/tween/ease.h"
#include "player/player_controller.h"
#include "player/throwable.h"
#include "player/throwable_pool_manager.h"

// Each point of fire rate divides the wait by 1.1: rate 0 gives 1 second, rate 1 about 0.91 and
// rate 10 about 0.39.
float Shooter::ShotInterval(float fireRate) { return 1.f / std::pow(1.1f, fireRate); }

void Shooter::Start() {
    ThrowablePoolManager* manager = GetComponent<ThrowablePoolManager>();
    throwablePool = BulletPoolLink(manager);
}

void Shooter::ClampPower() {
    if (const ClampVariable* limits = powerLimits.get())
        power = std::clamp(power, std::min(limits->MinValue, limits->MaxValue), limits->MaxValue);
}

void Shooter::Update() {
    PlayerController* player = PlayerController::instance.get();
    // Not allowed to fire: the time gathered so far waits for the next time it is.
    if (!player || !player->CanShoot()) return;
    ClampPower();
    const GameController* game = GameController::instance.get();
    const float interval = ShotInterval(game ? game->GetFireRate() : 0.f);
    if (shootTimer >= interval) {
        Fire();
        // The timer restarts from zero, so time beyond the interval is not carried into the next
        // shot.
        shootTimer = 0;
    } else {
        shootTimer += rm::Time::deltaTime();
    }
}

void Shooter::Fire() {
    GameController* game = GameController::instance.get();
    PlayerController* player = PlayerController::instance.get();
    BulletPool* pool = throwablePool.get();
    if (!game || !player || !pool) return;
    game->Shoot();
    Throwable* bullet = pool->Take().get();
    ClampPower();
    const int ammoLevel = player->DecreaseBulletAmount();
    if (!bullet) return;
    const rm::Vec3 start = transform().position();
    // The flight ends at the game controller's range, measured along this object's forward
    // direction.
    const rm::Vec3 end = start + transform().forward() * game->GetRange();
    bullet->MoveTowards(start, end, game->GetBulletSpeed(), ammoLevel, static_cast<int>(rm::Ease::Linear), false);
}
