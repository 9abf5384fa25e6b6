#include "platform/core/object.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/check.h"
#include "platform/core/quoted.h"

namespace rm {
struct ObjectRegistry::Registry {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 is never used: it is the null id
    uint32_t firstFree = 0;
    std::size_t live = 0;
};

// Never destroyed: objects held by other statics (a content library kept for the whole run) die
// at exit in an order nobody chose, and each still gives its slot back.
ObjectRegistry::Registry& ObjectRegistry::TheRegistry() {
    static Registry* const registry = new Registry;
    if (!slots_) Publish(*registry);
    return *registry;
}

void ObjectRegistry::Publish(const Registry& r) {
    slots_ = const_cast<Slot*>(r.slots.data());
    slotCount_ = static_cast<uint32_t>(r.slots.size());
}

ObjectId ObjectRegistry::Add(Object* object) {
    Registry& r = TheRegistry();
    uint32_t index = r.firstFree;
    if (index != 0) {
        r.firstFree = r.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
        Publish(r);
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

void ObjectRegistry::Exchange(Object& a, Object& b) {
    Registry& r = TheRegistry();
    // A Ref<T> casts what it finds to T: handing it an object of another type would be a lie,
    // so a release build leaves both where they are.
    const bool sameType = typeid(a) == typeid(b);
    RM_CHECK(sameType, "ObjectRegistry::Exchange needs two objects of the same type, not " +
                           Quoted(a.name()) + " (" + typeid(a).name() + ") and " + Quoted(b.name()) +
                           " (" + typeid(b).name() + ")");
    if (!sameType) return;
    // An object exchanged with itself keeps its identity.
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
