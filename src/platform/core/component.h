#pragma once
// Component: a piece of behaviour or data attached to a GameObject. The object owns its
// components; a component knows its object for as long as it exists.

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace rm {

class Behaviour;
class GameObject;
class Transform;

/// The per-frame hooks of a Behaviour. The engine calls each only on the types that define it,
/// so a scene full of behaviours that only Start or react to events costs nothing per frame.
enum FrameHook : unsigned {
    kFixedUpdateHook = 1u << 0,
    kUpdateHook = 1u << 1,
    kLateUpdateHook = 1u << 2,
    kApplicationPauseHook = 1u << 3,
    kAllFrameHooks = (1u << 4) - 1,
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}  // a copy starts unattached
    ~Component() override = default;

    /// The owning object. Valid for the component's whole life.
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    /// The registered type name ("MagnetController"); set by RM_COMPONENT.
    virtual const char* TypeName() const = 0;
    /// A deep copy of this component's fields, not yet attached to any object.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// The FrameHook bits this type defines for itself; set by RM_COMPONENT. Without it every
    /// hook is called, which is always right, only slower.
    virtual unsigned FrameHooks() const { return kAllFrameHooks; }

    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    /// Component look-ups on the owning object (see GameObject).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// True once Destroy has been asked for this component or its object.
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    bool IsAttached() const { return gameObject_ != nullptr; }

private:
    friend class GameObject;
    friend class World;
    friend class Instantiator;
    GameObject* gameObject_ = nullptr;  // the owner; never outlived
    bool destroyRequested_ = false;
};

namespace detail {

// A hook is Behaviour's own when naming it on T finds Behaviour's declaration (the member
// pointer's class tells). A declaration we cannot see (private in some base) counts as T's own:
// calling a hook that does nothing is harmless, skipping one that does something is not.
template <class T>
constexpr unsigned FrameHooksOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        unsigned hooks = 0;
        if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>; })
            hooks |= kFixedUpdateHook;
        if constexpr (!requires { { &T::Update } -> std::same_as<void (Behaviour::*)()>; })
            hooks |= kUpdateHook;
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>; })
            hooks |= kLateUpdateHook;
        if constexpr (!requires {
                          { &T::OnApplicationPause } -> std::same_as<void (Behaviour::*)(bool)>;
                      })
            hooks |= kApplicationPauseHook;
        return hooks;
    }
}

}  // namespace detail

/// Declares the type name, the copy used by Instantiate and the frame hooks the type defines.
/// Put it first in the class body. A subclass that leaves it out is called on every hook.
#define RM_COMPONENT(Type)                                                                  \
public:                                                                                     \
    static const char* StaticTypeName() { return #Type; }                                   \
    const char* TypeName() const override { return #Type; }                                 \
    std::unique_ptr<::rm::Component> Clone() const override { return std::make_unique<Type>(*this); } \
    unsigned FrameHooks() const override {                                                  \
        return typeid(*this) == typeid(Type) ? ::rm::detail::FrameHooksOf<Type>()           \
                                             : ::rm::kAllFrameHooks;                        \
    }                                                                                       \
                                                                                            \
private:

}  // namespace rm
