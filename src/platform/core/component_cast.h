#pragma once
// ComponentCast<T>: dynamic_cast for components, with the answer remembered per dynamic type.
//
// Component look-ups (GetComponent, the UI's walk over its graphics, a collider finding its body)
// ask "is this component a T?" thousands of times a frame, and a failed dynamic_cast walks the
// type's whole base chain comparing type names as strings. Whether a type is a T never changes,
// so the first answer for each (type, T) pair is kept in a small table keyed by the type_info's
// address; after that a look-up is a table probe and a static_cast.

#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/core/component.h"

namespace rm {

namespace detail {

// A direct-mapped table per T: a type that collides with another simply asks dynamic_cast
// again and takes the slot. The type_info objects of a program's classes lie side by side, a
// few words apart, so their addresses in words fill the slots one after another: a level's
// hundred or so component types meet no collision, where a smaller table or a hash that mixes
// the bits made a few pairs evict each other on every look-up.
struct CastMemo {
    static constexpr std::size_t kSlots = 256;
    const std::type_info* type[kSlots] = {};
    bool isT[kSlots] = {};

    static std::size_t SlotOf(const std::type_info* t) {
        const auto bits = reinterpret_cast<std::uintptr_t>(t);
        return (bits >> 3) & (kSlots - 1);
    }
};

// static_cast from Component needs T to derive from it once and not virtually.
template <class T>
concept StaticallyCastable = requires(Component* c) { static_cast<T*>(c); };

}  // namespace detail

/// COMPONENT as a T (exactly or derived), or null. Same answer as dynamic_cast.
template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else if constexpr (!detail::StaticallyCastable<T>) {
        return dynamic_cast<T*>(component);
    } else {
        if (!component) return nullptr;
        const std::type_info* type = &typeid(*component);
        thread_local detail::CastMemo memo;
        const std::size_t slot = detail::CastMemo::SlotOf(type);
        if (memo.type[slot] != type) {
            memo.isT[slot] = dynamic_cast<T*>(component) != nullptr;
            memo.type[slot] = type;
        }
        return memo.isT[slot] ? static_cast<T*>(component) : nullptr;
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace rm
