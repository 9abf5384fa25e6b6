#pragma once
// Singleton<T>: base of the components a scene holds exactly one of (the game controller, the
// panel manager, the sound pool, the merge areas, ...). Others reach the live one through
// T::instance.
//
// The instance is held as a Ref, so once its component is destroyed (for example with its
// scene) it reads null and the next scene's instance takes its place; nothing has to clear it.
// A second instance created while the first lives removes its own component only: its object
// and that object's other components stay, since they are usually shared with other systems.
// The duplicate is disabled at once as well, so that it never starts, updates or subscribes
// before the end of the frame takes it away.
//
// Singleton<T, Base> puts the rule over another base: a merge area (Singleton<MergeAreaController,
// MergeArea>), or a mode's own game controller, which stays the one GameController::instance as
// well (Singleton<RunnerGameController, GameController>). The base's Awake runs only for the
// instance that is kept, and a duplicate by the base's own rule is a duplicate here too.

#include <type_traits>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/ref.h"

template <class T, class Base = rm::Behaviour>
class Singleton : public Base {
    static_assert(std::is_base_of_v<rm::Behaviour, Base>, "a singleton is a behaviour");

public:
    /// The live instance of T, or null when there is none (never set, or destroyed).
    inline static rm::Ref<T> instance;

    /// Registers this component as the instance, or removes it when another one lives.
    /// Derived components that override Awake call Singleton<T>::Awake() first and should stop
    /// when IsDuplicate() is true: the component is on its way out at the end of the frame and
    /// must not subscribe to events or touch shared state.
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            RemoveDuplicate();
            return;
        }
        Base::Awake();
        if constexpr (requires(const Base& b) { b.IsDuplicate(); }) {
            // The base is a singleton of its own (the shared game controller) and lost to a live one.
            if (Base::IsDuplicate()) {
                duplicate_ = true;
                return;
            }
        }
        instance = self;
    }

    /// True when this component lost to an already live instance and is being removed.
    bool IsDuplicate() const { return duplicate_; }

protected:
    Singleton() = default;
    // A copy (Instantiate) is a fresh candidate; whether it is a duplicate is decided in Awake.
    Singleton(const Singleton& other) : Base(other) {}

private:
    void RemoveDuplicate() {
        duplicate_ = true;
        this->SetEnabled(false);
        rm::Destroy(static_cast<rm::Component*>(this));
    }

    bool duplicate_ = false;
};
