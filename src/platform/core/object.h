#pragma once
// Object: the base of everything a Ref<T> can point at (game objects and components).
// Each live object owns one slot of the registry; the slot's generation changes when the
// object dies, which is how a Ref learns that its target is gone.

#include <cstdint>
#include <string>

namespace rm {

/// A slot index (from 1, so a zeroed id is null) and the generation the slot had when taken.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    Object(const Object& other);             // a copy is a new object with a slot of its own
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

private:
    friend class ObjectRegistry;
    ObjectId id_;
    std::string name_;
};

/// The registry of live objects. Lookups are O(1); the free list reuses slots.
class ObjectRegistry {
public:
    static ObjectId Add(Object* object);
    static void Remove(ObjectId id);
    /// The live object behind ID, or null when it was destroyed or the id is null. Inline: every
    /// Ref read comes through here.
    static Object* Find(ObjectId id) {
        // The null id names nothing, and an index past the table was never handed out.
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& s = slots_[id.index];
        // A different generation means the object died and the slot may serve another.
        return s.generation == id.generation ? s.object : nullptr;
    }
    /// Swaps the identities of two live objects: every Ref that named A names B afterwards, and
    /// the other way round. Both must be of the same dynamic type, since a Ref<T> reads its
    /// target as a T. Content reloads use it to hand a replaced template's references to its
    /// successor.
    static void Exchange(Object& a, Object& b);
    /// Number of live objects (tests use it to check that nothing leaks).
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;  // index of the next free slot when this one is free
    };
    // The table, owned in object.cpp; kept here as a plain pointer and size for Find. Constant-
    // initialised, so an object made before any static constructor ran still finds the table.
    struct Registry;
    static Registry& TheRegistry();
    static void Publish(const Registry& registry);
    static constinit inline Slot* slots_ = nullptr;
    static constinit inline uint32_t slotCount_ = 0;
};

}  // namespace rm
