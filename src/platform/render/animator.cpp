/*
 * Writes to triggers, bools and floats first pass one check, Accepts, while reads look a name up
 * directly and give false or 0 for one never set. The check runs only at the moment of writing, so
 * a parameter declared later does not remove values already stored.
 */
#include "platform/render/animator.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace rm {

// Set triggers, their log and the reported names are left out, so a copy starts with nothing
// pending and logs bad names afresh.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      declared_(other.declared_),
      bools_(other.bools_),
      floats_(other.floats_),
      speed_(other.speed_) {}

void Animator::DeclareParameter(const std::string& name, ParameterType type) {
    declared_[name] = type;
}

bool Animator::Accepts(const std::string& name, ParameterType type) {
    if (declared_.empty()) return true;
    auto it = declared_.find(name);
    if (it != declared_.end() && it->second == type) return true;
    // The insert succeeds once per name, so a name reported as unknown stays silent even if it is
    // later declared and used with the wrong type.
    if (reported_.insert(name).second) {
        const std::string owner = IsAttached() ? gameObject().name() : std::string("?");
        Log::Error("Animator on '" + owner + "': " +
                   (it == declared_.end() ? "no parameter '" + name + "'"
                                          : "parameter '" + name + "' is of another type"));
    }
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (!Accepts(name, ParameterType::Trigger)) return;
    triggers_.insert(name);
    triggerLog_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    if (!Accepts(name, ParameterType::Trigger)) return;
    triggers_.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Accepts(name, ParameterType::Bool)) bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Accepts(name, ParameterType::Float)) floats_[name] = value;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

}  // namespace rm
