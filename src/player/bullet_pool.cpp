/*
 * Looks the pool up through its manager on each call, so no pool pointer is kept between calls.
 */
#include "player/bullet_pool.h"

#include "player/throwable_pool_manager.h"

BulletPoolLink::BulletPoolLink(ThrowablePoolManager* owner) : owner_(owner) {}

ThrowablePoolManager* BulletPoolLink::owner() const { return owner_.get(); }

BulletPool* BulletPoolLink::get() const {
    ThrowablePoolManager* manager = owner_.get();
    return manager ? manager->ThrowablePool.get() : nullptr;
}
