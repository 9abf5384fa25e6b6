#pragma once
// ThrowablePoolManager: owns the pool of bullets of the shooting point it sits on. Bullets are
// made only when none rests in the pool (none in advance) and up to maxCapacity resting ones are
// kept; a bullet returned past that is destroyed with a log line.

#include <memory>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "player/bullet_pool.h"

class ThrowablePoolManager : public rm::Behaviour {
    RM_COMPONENT(ThrowablePoolManager)
public:
    ThrowablePoolManager() = default;
    /// A copy keeps the settings and makes a pool of its own on creation.
    ThrowablePoolManager(const ThrowablePoolManager& other);

    std::unique_ptr<BulletPool> ThrowablePool;  // made on creation
    rm::Ref<Throwable> ThrowablePrefab;         // editor-set: the template copied
    int startCapacity = 10;                     // initial room of the pool's store
    int maxCapacity = 1000;                     // most resting bullets kept
    int InactiveCount = 0;                      // the pool's counts, refreshed every frame
    int ActiveCount = 0;

    /// The listener of Throwable::OnMovementCompleted: takes THROWABLE_OBJ back when
    /// THROWABLE_POOL is this manager's pool, and ignores it otherwise.
    void ReturnObjectToPool(Throwable& throwableObj, BulletPool* throwablePool);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    rm::Subscriptions whileEnabled_;  // the bullets' flights, while enabled
    rm::Ref<Throwable> Make();
};
