#pragma once
// Singleton<T>: base of the components a scene holds exactly one of (the game controller, the
// panel manager, the sound pool, ...). Others reach the live one through T::instance.
//
// The instance is held as a Ref, so once its component is destroyed (for example with its
// scene) it reads null and the next scene's instance takes its place; nothing has to clear it.
// A second instance created while the first lives removes its own component only: its object
// and that object's other components stay, since they are usually shared with other systems.

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

template <class T>
class Singleton : public rm::Behaviour {
public:
    /// The live instance of T, or null when there is none (never set, or destroyed).
    inline static rm::Ref<T> instance;

    /// Registers this component as the instance, or removes it when another one lives.
    /// Derived components that override Awake call Singleton<T>::Awake() first and should stop
    /// when IsDuplicate() is true: the component is on its way out at the end of the frame and
    /// must not subscribe to events or touch shared state.
    void Awake() override {
        if (instance && instance.get() != static_cast<T*>(this)) {
            duplicate_ = true;
            rm::Destroy(static_cast<rm::Component*>(this));
            return;
        }
        instance = static_cast<T*>(this);
    }

    /// True when this component lost to an already live instance and is being removed.
    bool IsDuplicate() const { return duplicate_; }

protected:
    Singleton() = default;
    // A copy (Instantiate) is a fresh candidate; whether it is a duplicate is decided in Awake.
    Singleton(const Singleton& other) : rm::Behaviour(other) {}

private:
    bool duplicate_ = false;
};
