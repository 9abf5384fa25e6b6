/*
 * Builds a bullet pool on creation and hands it the steps for making, taking, returning and
 * discarding a bullet. A finished flight raises a shared event, and each enabled manager checks
 * whether the bullet came from its own pool before taking it back. Awake must run before bullets
 * can be taken or returned.
 */
#include "player/throwable_pool_manager.h"

#include "foundation/quorl.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "player/throwable.h"

// The pool is left out because its make step captures the original manager's pointer; the copy's
// Awake builds its own.
ThrowablePoolManager::ThrowablePoolManager(const ThrowablePoolManager& other)
    : rm::Behaviour(other),
      ThrowablePrefab(other.ThrowablePrefab),
      startCapacity(other.startCapacity),
      maxCapacity(other.maxCapacity) {}

void ThrowablePoolManager::Awake() {
    // Negative settings become 0 first, since casting -1 to an unsigned size would give a huge
    // number.
    const std::size_t start = startCapacity > 0 ? static_cast<std::size_t>(startCapacity) : 0;
    const std::size_t max = maxCapacity > 0 ? static_cast<std::size_t>(maxCapacity) : 0;
    auto take = [](rm::Ref<Throwable>& bullet) {
        Throwable* b = bullet.get();
        if (!b) return;  // the template was missing; Make said so
        b->gameObject().SetActive(true);
        QuorlSDK::Quorl::VibrateSoft();
        b->InPool = false;
    };
    auto giveBack = [](rm::Ref<Throwable>& bullet) {
        Throwable* b = bullet.get();
        if (!b) return;
        b->gameObject().SetActive(false);
        rm::Tween::Kill(b->transform());  // ends a flight still running, without completing it
        b->InPool = true;
    };
    auto discard = [](rm::Ref<Throwable>& bullet) {
        Throwable* b = bullet.get();
        if (!b) return;
        QuorlExtensions::QX_Print(b->gameObject().name() + " destroyed because max number of objects reached.");
        rm::Destroy(&b->gameObject());
    };
    ThrowablePool = std::make_unique<BulletPool>(gameObject().name() + " bullets", [this] { return Make(); }, take,
                                                 giveBack, discard, start, max);
}

rm::Ref<Throwable> ThrowablePoolManager::Make() {
    const Throwable* prefab = ThrowablePrefab.get();
    if (!prefab) {
        rm::Log::Error("ThrowablePoolManager on '" + gameObject().name() +
                       "': ThrowablePrefab is not set; set it to a bullet template with a Throwable.");
        return nullptr;
    }
    Throwable* bullet = rm::Instantiate(*prefab, &transform());
    if (!bullet) return nullptr;
    // The bullet carries this link so that its completion event can name the pool it belongs to.
    bullet->SetPool(BulletPoolLink(this));
    QuorlSDK::Quorl::VibrateSoft();
    return bullet;
}

void ThrowablePoolManager::OnEnable() {
    // Subscribed only while enabled, so a disabled manager takes no bullets back.
    whileEnabled_.Add(Throwable::OnMovementCompleted, [this](Throwable& bullet, BulletPool* pool) {
        ReturnObjectToPool(bullet, pool);
    });
}

void ThrowablePoolManager::OnDisable() { whileEnabled_.Reset(); }

void ThrowablePoolManager::Update() {
    if (!ThrowablePool) return;
    InactiveCount = static_cast<int>(ThrowablePool->CountInactive());
    ActiveCount = static_cast<int>(ThrowablePool->CountActive());
}

void ThrowablePoolManager::ReturnObjectToPool(Throwable& throwableObj, BulletPool* throwablePool) {
    // Compares pool addresses; a null pool, from a bullet whose pool is gone, matches no manager.
    if (!ThrowablePool || throwablePool != ThrowablePool.get()) return;  // another manager's bullet
    ThrowablePool->Return(&throwableObj);
}
