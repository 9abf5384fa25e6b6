#pragma once
// ObjectPool<T>: keeps returned items for reuse so that things made and dropped often (bullets,
// hit effects) are not built and destroyed every time. The pool only holds the items it was given
// back; items in use belong to whoever took them.
//
// T is a handle: a Ref<GameObject>, a GameObject* or any copyable value that compares with ==.
// Prefer Ref<...>: a Ref whose target died while it waited in the pool (a scene unload destroys
// pooled objects too) is dropped by Take, where a raw pointer would dangle.
//
// A typical bullet pool: make = Instantiate(template), onTake = SetActive(true),
// onReturn = SetActive(false), onDiscard = Destroy.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace rm {

template <class T>
class ObjectPool {
public:
    using Make = std::function<T()>;
    using Action = std::function<void(T&)>;

    /// A pool named NAME (used in its error lines). MAKE builds a new item when none waits;
    /// ON_TAKE runs on every item handed out, ON_RETURN on every item given back, ON_DISCARD on an
    /// item the pool lets go of (full on return, or Clear). DEFAULT_CAPACITY slots are reserved up
    /// front; at most MAX_SIZE items wait in the pool (a MAX_SIZE of 0 keeps none).
    ObjectPool(std::string name, Make make, Action onTake = {}, Action onReturn = {},
               Action onDiscard = {}, std::size_t defaultCapacity = 10, std::size_t maxSize = 10000)
        : name_(std::move(name)),
          make_(std::move(make)),
          onTake_(std::move(onTake)),
          onReturn_(std::move(onReturn)),
          onDiscard_(std::move(onDiscard)),
          maxSize_(maxSize) {
        inactive_.reserve(std::min(defaultCapacity, maxSize));
    }

    /// A copy has the same name, callbacks and limits but starts empty: two pools must never hand
    /// out the same item. Callbacks that capture `this` of a component should be made in Awake.
    ObjectPool(const ObjectPool& other)
        : name_(other.name_),
          make_(other.make_),
          onTake_(other.onTake_),
          onReturn_(other.onReturn_),
          onDiscard_(other.onDiscard_),
          maxSize_(other.maxSize_) {
        inactive_.reserve(other.inactive_.capacity());
    }
    ObjectPool& operator=(const ObjectPool&) = delete;
    /// Leaves waiting items alone (their owner, usually the scene, cleans them up); call Clear()
    /// first to discard them through ON_DISCARD.
    ~ObjectPool() = default;

    /// An item for use: one that waited in the pool, or a new one from MAKE. ON_TAKE has run on it.
    T Take() {
        while (!inactive_.empty()) {
            T item = std::move(inactive_.back());
            inactive_.pop_back();
            if (!IsAlive(item)) {
                // Its target was destroyed elsewhere while it waited: nothing left to reuse.
                --countAll_;
                continue;
            }
            if (onTake_) onTake_(item);
            return item;
        }
        T item = make_ ? make_() : T{};
        ++countAll_;
        if (onTake_) onTake_(item);
        return item;
    }

    /// Gives ITEM back. ON_RETURN runs on it; if the pool already holds MAX_SIZE items it is then
    /// discarded (ON_DISCARD). Refused with an error line naming the pool and the item, changing
    /// nothing, when the item is already in the pool (a double return), when it was destroyed, or
    /// when the pool has nothing handed out. True when accepted.
    bool Return(T item) {
        if (IsWaiting(item)) {
            Log::Error("pool '" + name_ + "': refused to take back " + Describe(item) +
                       ": it is already in the pool (returned twice)");
            return false;
        }
        if (!IsAlive(item)) {
            Log::Error("pool '" + name_ + "': refused to take back " + Describe(item) +
                       ": it was destroyed while in use");
            return false;
        }
        if (CountActive() == 0) {
            Log::Error("pool '" + name_ + "': refused to take back " + Describe(item) +
                       ": the pool has handed nothing out");
            return false;
        }
        if (inactive_.size() < maxSize_) {
            // Stored before ON_RETURN runs, so that a return made again from inside it (a stopped
            // flight that reports itself done) is caught as the double return it is.
            inactive_.push_back(item);
            if (onReturn_) onReturn_(item);
        } else {
            const T* outer = discarding_;
            discarding_ = &item;
            if (onReturn_) onReturn_(item);
            --countAll_;
            if (onDiscard_) onDiscard_(item);
            discarding_ = outer;
        }
        return true;
    }

    /// Discards every waiting item (ON_DISCARD). Items in use stay counted as active.
    void Clear() {
        std::vector<T> items = std::move(inactive_);
        inactive_.clear();
        countAll_ -= items.size();
        if (onDiscard_)
            for (T& item : items) onDiscard_(item);
    }

    /// Items this pool made that still exist: in use plus waiting.
    std::size_t CountAll() const { return countAll_; }
    /// Items handed out and not yet given back.
    std::size_t CountActive() const { return countAll_ - inactive_.size(); }
    /// Items waiting in the pool.
    std::size_t CountInactive() const { return inactive_.size(); }
    /// The most items that may wait in the pool.
    std::size_t MaxSize() const { return maxSize_; }
    const std::string& name() const { return name_; }

private:
    bool IsWaiting(const T& item) const {
        if (discarding_ && *discarding_ == item) return true;
        return std::find(inactive_.begin(), inactive_.end(), item) != inactive_.end();
    }

    // A handle that can tell it is dead (a Ref, a pointer) is checked; plain values always live.
    static bool IsAlive(const T& item) {
        if constexpr (std::is_pointer_v<T>) return item != nullptr;
        else if constexpr (requires { item.get(); }) return item.get() != nullptr;
        else return true;
    }

    // The item's object name for error lines, when the handle leads to one.
    static std::string Describe(const T& item) {
        if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
            const auto* target = [&] {
                if constexpr (std::is_pointer_v<T>) return item;
                else return item.get();
            }();
            if (!target) return std::is_pointer_v<T> ? "a null item" : "a destroyed item";
            if constexpr (requires { target->gameObject().name(); })
                return "'" + target->gameObject().name() + "'";
            else if constexpr (requires { target->name(); })
                return "'" + target->name() + "'";
            else
                return "an item";
        } else {
            return "an item";
        }
    }

    std::string name_;
    Make make_;
    Action onTake_, onReturn_, onDiscard_;
    std::size_t maxSize_;
    std::size_t countAll_ = 0;
    std::vector<T> inactive_;
    const T* discarding_ = nullptr;  // the item between ON_RETURN and ON_DISCARD on a full pool
};

}  // namespace rm
