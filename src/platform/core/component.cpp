/*
 * Forwards transform and tag queries to the owning object, so the component must be attached
 * first.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"

namespace rm {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

}  // namespace rm
