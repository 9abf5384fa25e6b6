#pragma once
// Throwable: a pooled bullet. It flies in a straight line from a shooting point to the end of the
// gun's range at the bullet speed, shows the model of its ammo level (its children, one per level),
// deals that level plus one as damage, and tells what it strikes: gates, money boxes, targets,
// enemies, gate heads and puppets get their call and a damage number shows. Whenever a flight is
// done, at the range end or at a hit, OnMovementCompleted sends the bullet back to its pool.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"
#include "player/bullet_pool.h"

class Throwable : public rm::Behaviour {
    RM_COMPONENT(Throwable)
public:
    /// Raised when a bullet is done, with the pool it belongs to (null once that pool is gone);
    /// every enabled pool manager listens and takes back only its own bullets.
    inline static rm::Event<Throwable&, BulletPool*> OnMovementCompleted;

    bool InPool = false;             // resting in its pool
    BulletPoolLink throwablePool;    // the pool this bullet belongs to
    rm::Ref<rm::GameObject> bulletHolder;  // editor-set; kept for content that carries it

    /// Damage of the current flight: its ammo level plus one.
    float Damage() const { return damage; }

    /// Starts a flight from START_POS to END_POS at SPEED units per second, showing model
    /// BULLET_INDEX (the ammo level) with ease EASE_TYPE (an rm::Ease value).
    void MoveTowards(const rm::Vec3& startPos, const rm::Vec3& endPos, float speed, int bulletIndex,
                     int easeType, bool shouldKillTweens);
    /// Joins POOL, resting.
    void SetPool(const BulletPoolLink& pool);

    void OnTriggerEnter(rm::Collider& other) override;

private:
    /// Sends the bullet back to its pool.
    void Complete();
    /// A floating number of this bullet's damage at AT.
    void ShowDamage(const rm::Vec3& at, bool playSound, const std::string& suffix) const;

    float damage = 0;
};
