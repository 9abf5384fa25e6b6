#pragma once
// RunnerBullet: one shot of the runner's gun. It flies straight ahead to the end of the gun's
// range and acts on the first thing it strikes: an obstacle loses health, a stackable fills, a
// layered gate loses a layer (plain gates let it through). It is destroyed when it strikes or
// reaches the end.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/math/math.h"

class RunnerBullet : public rm::Behaviour {
    RM_COMPONENT(RunnerBullet)
public:
    /// Raised when a bullet strikes something (the bot counts hits by it).
    inline static rm::Event<> OnStruck;

    /// Flies from FROM to TO at SPEED units a second, dealing DAMAGE.
    void Launch(const rm::Vec3& from, const rm::Vec3& to, float speed, float damage);
    float damage() const { return damage_; }

    void OnTriggerEnter(rm::Collider& other) override;

private:
    void End();
    float damage_ = 1;
    bool done_ = false;
};
