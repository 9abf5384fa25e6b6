#pragma once
// Component: a piece of behaviour or data attached to a GameObject. The object owns its
// components; a component knows its object for as long as it exists.

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace rm {

class GameObject;
class Transform;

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

/// Declares the type name and the copy used by Instantiate. Put it first in the class body.
#define RM_COMPONENT(Type)                                                                  \
public:                                                                                     \
    static const char* StaticTypeName() { return #Type; }                                   \
    const char* TypeName() const override { return #Type; }                                 \
    std::unique_ptr<::rm::Component> Clone() const override { return std::make_unique<Type>(*this); } \
                                                                                            \
private:

}  // namespace rm
