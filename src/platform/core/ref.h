#pragma once
// Ref<T>: a non-owning handle to an object or component. It holds the target's slot and
// generation, never its address, so it reads as null once the target is destroyed.
// Every stored link from one object to another is a Ref; raw pointers live inside one call.

#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/check.h"
#include "platform/core/object.h"

namespace rm {

/// While one is open on this thread, every Ref copied or moved is noted so that Instantiate can
/// point the copies of references inside a cloned tree at the clone (see instantiate.cpp).
class RefRemapScope {
public:
    RefRemapScope();
    ~RefRemapScope();
    RefRemapScope(const RefRemapScope&) = delete;
    RefRemapScope& operator=(const RefRemapScope&) = delete;

    /// Declares that references to FROM in the copies should name TO.
    void Map(ObjectId from, ObjectId to) { map_[from.index] = {from, to}; }
    /// Rewrites every noted reference whose target was mapped.
    void Apply();

    static RefRemapScope* Active() { return active_; }
    void Note(ObjectId* id) { noted_.insert(id); }
    void Forget(ObjectId* id) { noted_.erase(id); }

private:
    struct Pair { ObjectId from, to; };
    std::unordered_map<uint32_t, Pair> map_;
    std::unordered_set<ObjectId*> noted_;
    RefRemapScope* outer_;
    static thread_local RefRemapScope* active_;
};

/// The check message for a Ref<TYPE> to ID that was dereferenced but names no live object.
std::string DeadRefMessage(std::string_view type, ObjectId id);
/// The check message for a Ref<TYPE> to ID whose slot holds an object of another type.
std::string WrongTypeRefMessage(std::string_view type, ObjectId id, const Object& found);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.Id()) { Note(); }

    Ref(const Ref& other) : id_(other.id_) { Note(); }
    Ref(Ref&& other) noexcept : id_(other.id_) { Note(); }
    Ref& operator=(const Ref& other) { id_ = other.id_; Note(); return *this; }
    Ref& operator=(Ref&& other) noexcept { id_ = other.id_; Note(); return *this; }
    ~Ref() { if (auto* s = RefRemapScope::Active()) s->Forget(&id_); }

    /// The target, or null when it was destroyed or never set. Valid until the next destroy.
    T* get() const {
        Object* found = ObjectRegistry::Find(id_);
        RM_CHECK(!found || dynamic_cast<T*>(found), WrongTypeRefMessage(TypeName<T>(), id_, *found));
        return static_cast<T*>(found);
    }
    /// The target, which must live (a debug build stops here, naming the reference, when not).
    T* operator->() const {
        T* target = get();
        RM_CHECK(target, DeadRefMessage(TypeName<T>(), id_));
        return target;
    }
    T& operator*() const { return *operator->(); }
    /// True while the target lives.
    explicit operator bool() const { return get() != nullptr; }

    ObjectId Id() const { return id_; }
    void reset() { id_ = {}; }

    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return get() == other; }

private:
    void Note() { if (auto* s = RefRemapScope::Active()) s->Note(&id_); }
    ObjectId id_;
};

}  // namespace rm
