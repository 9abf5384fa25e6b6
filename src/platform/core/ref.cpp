/*
 * Keeps the innermost scope per thread and redirects noted ids to their mapped copies.
 */
#include "platform/core/ref.h"

namespace rm {

thread_local RefRemapScope* RefRemapScope::active_ = nullptr;

RefRemapScope::RefRemapScope() : outer_(active_) { active_ = this; }
RefRemapScope::~RefRemapScope() { active_ = outer_; }

void RefRemapScope::Apply() {
    for (ObjectId* id : noted_) {
        auto it = map_.find(id->index);
        // The generation must match too, since map_ is keyed by slot index alone.
        if (it != map_.end() && it->second.from == *id) *id = it->second.to;
    }
    noted_.clear();
}

}  // namespace rm
