#pragma once
// RunnerGunController: the runner's gun. While the runner lets it, it fires one bullet straight
// ahead at every fire-rate interval, as far as the range and as hard as the damage the game
// controller gives (the upgrades and the gates taken).

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"

class RunnerGunController : public rm::Behaviour {
    RM_COMPONENT(RunnerGunController)
public:
    /// Raised at every shot (the bot counts shots by it).
    inline static rm::Event<> OnShot;

    // Editor-set.
    rm::Ref<rm::GameObject> bulletPrefab;  // a template carrying a RunnerBullet
    rm::Ref<rm::GameObject> muzzle;        // where bullets leave; the gun's own object if unset

    // Run-time.
    bool canShoot = false;
    float shootTimer = 0;  // seconds gathered towards the next shot

    void Update() override;
    void Fire();
};
