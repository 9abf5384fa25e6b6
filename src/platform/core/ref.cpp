/*
 * Keeps a per-thread stack of remap scopes and, in Apply, rewrites the noted ids in place; the
 * message functions word the failures that Ref's checks report.
 */
#include "platform/core/ref.h"

#include <typeinfo>

#include "platform/core/quoted.h"

namespace rm {

thread_local RefRemapScope* RefRemapScope::active_ = nullptr;

RefRemapScope::RefRemapScope() : outer_(active_) { active_ = this; }
RefRemapScope::~RefRemapScope() { active_ = outer_; }

void RefRemapScope::Apply() {
    for (ObjectId* id : noted_) {
        // The map is keyed by slot alone, so the whole id is compared too: a stale reference to
        // slot 5, generation 1 is left as it is when the mapping is for slot 5, generation 2.
        auto it = map_.find(id->index);
        if (it != map_.end() && it->second.from == *id) *id = it->second.to;
    }
    noted_.clear();
}

std::string DeadRefMessage(std::string_view type, ObjectId id) {
    std::string of = "a Ref<" + std::string(type) + "> was dereferenced ";
    // A zeroed id was never set.
    if (!id) return of + "but was never set (or was reset): test it before use";
    return of + "but its target (slot " + std::to_string(id.index) + ", generation " +
           std::to_string(id.generation) + ") was destroyed: test it before use";
}

std::string WrongTypeRefMessage(std::string_view type, ObjectId id, const Object& found) {
    return "a Ref<" + std::string(type) + "> to slot " + std::to_string(id.index) + " finds " +
           Quoted(found.name()) + ", which is no " + std::string(type) + " (" + typeid(found).name() +
           "): objects were exchanged across types";
}

}  // namespace rm
