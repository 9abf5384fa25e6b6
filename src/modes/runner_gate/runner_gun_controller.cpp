/*
 * Gathers frame time until a shot is due, then copies the bullet template and launches it with the
 * game controller's current range, speed and damage. Gates therefore affect the next shot, not
 * bullets already flying.
 */
#include "modes/runner_gate/runner_gun_controller.h"

#include "foundation/quorl_extensions.h"
#include "modes/runner_gate/runner_bullet.h"
#include "modes/runner_gate/runner_game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "player/shooter.h"

void RunnerGunController::Update() {
    if (!canShoot) return;
    const RunnerGameController* game = RunnerGameController::instance.get();
    if (!game) return;
    shootTimer += rm::Time::deltaTime();
    const float interval = Shooter::ShotInterval(game->GetFireRate());
    if (shootTimer < interval) return;
    // Keeps the remainder so the rate stays even: at an interval of 0.2, a timer of 0.21 leaves
    // 0.01. A timer of 0.65 would leave 0.45, which is dropped.
    shootTimer -= interval;
    if (shootTimer > interval) shootTimer = 0;  // a long frame fires once, not a burst
    Fire();
}

void RunnerGunController::Fire() {
    RunnerGameController* game = RunnerGameController::instance.get();
    const rm::GameObject* prefab = bulletPrefab.get();
    if (!game || !prefab) return;
    const rm::Transform& from = muzzle ? muzzle->transform() : transform();
    const rm::Vec3 start = from.position();
    rm::Vec3 ahead = from.forward();
    // Flattened to keep shots level; a muzzle pointing straight up or down falls back to +z.
    ahead.y = 0;
    const float length = glm::length(ahead);
    ahead = length > 1e-4f ? ahead / length : rm::Vec3(0, 0, 1);
    rm::GameObject* copy = rm::Instantiate(*prefab, start, rm::Quat(1, 0, 0, 0));
    if (auto* bullet = copy->GetComponent<RunnerBullet>())
        bullet->Launch(start, start + ahead * game->GetRange(), game->GetBulletSpeed(), game->GetBulletDamage());
    QuorlExtensions::QX_PlaySound(game->gunShoot);
    OnShot.Raise();
}
