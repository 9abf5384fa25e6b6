#include "platform/core/object.h"

#include <cassert>
#include <typeinfo>
#include <utility>
#include <vector>

namespace rm {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;  // index of the next free slot when this one is free
};

struct Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used: it is the null id
    uint32_t firstFree = 0;
    std::size_t live = 0;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

ObjectId ObjectRegistry::Add(Object* object) {
    Registry& r = TheRegistry();
    uint32_t index = r.firstFree;
    if (index != 0) {
        r.firstFree = r.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
    }
    Slot& s = r.slots[index];
    s.object = object;
    ++r.live;
    return {index, s.generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    Registry& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) return;
    Slot& s = r.slots[id.index];
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;  // every Ref that still names this slot now reads as null
    s.nextFree = r.firstFree;
    r.firstFree = id.index;
    --r.live;
}

Object* ObjectRegistry::Find(ObjectId id) {
    Registry& r = TheRegistry();
    // The null id names nothing.
    if (id.index == 0) return nullptr;
    // An index past the table was never handed out.
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    // A different generation means the object died and the slot may serve another.
    if (s.generation != id.generation) return nullptr;
    return s.object;
}

void ObjectRegistry::Exchange(Object& a, Object& b) {
    Registry& r = TheRegistry();
    // A Ref<T> casts what it finds to T: handing it an object of another type would be a lie.
    assert(typeid(a) == typeid(b) && "Exchange needs two objects of the same type");
    if (&a == &b) return;
    r.slots[a.id_.index].object = &b;
    r.slots[b.id_.index].object = &a;
    std::swap(a.id_, b.id_);
}

std::size_t ObjectRegistry::LiveCount() { return TheRegistry().live; }

Object::Object() : id_(ObjectRegistry::Add(this)) {}
Object::Object(const Object& other) : id_(ObjectRegistry::Add(this)), name_(other.name_) {}
Object::~Object() { ObjectRegistry::Remove(id_); }

}  // namespace rm
