#pragma once
// The pool of bullets one shooting point fires from, and a link to it that a bullet or a shooting
// point can keep. The link goes through the ThrowablePoolManager that owns the pool, so it reads
// null once that manager is gone: a bullet still flying after its shooting point was destroyed
// never reaches a dead pool.

#include "platform/core/ref.h"
#include "platform/pool/object_pool.h"

class Throwable;
class ThrowablePoolManager;

using BulletPool = rm::ObjectPool<rm::Ref<Throwable>>;

class BulletPoolLink {
public:
    BulletPoolLink() = default;
    explicit BulletPoolLink(ThrowablePoolManager* owner);

    /// The pool, or null when no manager was linked or it has been destroyed. Valid for one call.
    BulletPool* get() const;
    BulletPool* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// The manager that owns the pool.
    ThrowablePoolManager* owner() const;

private:
    rm::Ref<ThrowablePoolManager> owner_;
};
