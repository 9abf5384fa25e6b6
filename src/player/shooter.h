#pragma once
// Shooter: a shooting point of the gun. Every frame the character allows it, it adds up time and
// fires one bullet from the pool on its own object once the fire-rate interval is reached. The
// accumulated time is kept while firing is not allowed, so the next shot resumes from it.

#include "foundation/variable_assets.h"
#include "platform/core/behaviour.h"
#include "player/bullet_pool.h"

class Shooter : public rm::Behaviour {
    RM_COMPONENT(Shooter)
public:
    float power = 0;                   // editor-set; kept within powerLimits
    rm::Ref<ClampVariable> powerLimits;  // editor-set
    BulletPoolLink throwablePool;      // the pool of this object's ThrowablePoolManager
    float shootTimer = 0;              // seconds accumulated towards the next shot

    /// Seconds between shots at fire rate F: 1 / 1.1^F.
    static float ShotInterval(float fireRate);

    void Start() override;
    void Update() override;

private:
    void ClampPower();
    void Fire();
};
