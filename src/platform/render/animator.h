#pragma once
// Animator: the parameters that drive a character's animation states, by name. There is no state
// machine here; the window (or a test) reads the parameters. A trigger stays set until something
// resets it, and every SetTrigger is also kept in a log, so a trigger fired and reset within one
// frame still shows.
//
// An animator with declared parameters refuses the names it does not know (a misspelt "Walk" is
// logged once per name); one with none declared takes any name.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace rm {

class Animator : public Behaviour {
    RM_COMPONENT(Animator)
public:
    enum class ParameterType { Trigger, Bool, Float };

    Animator() = default;
    Animator(const Animator& other);

    void DeclareParameter(const std::string& name, ParameterType type);
    bool HasParameter(const std::string& name) const { return declared_.count(name) != 0; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    /// True while NAME is set and not yet reset.
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
    /// Every SetTrigger since the last ClearTriggerLog, in order.
    const std::vector<std::string>& triggerLog() const { return triggerLog_; }
    void ClearTriggerLog() { triggerLog_.clear(); }

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    /// Playback speed of the animation (0 freezes the pose).
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    const std::map<std::string, bool>& bools() const { return bools_; }
    const std::map<std::string, float>& floats() const { return floats_; }

private:
    bool Accepts(const std::string& name, ParameterType type);

    std::map<std::string, ParameterType> declared_;
    std::set<std::string> triggers_;
    std::vector<std::string> triggerLog_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::set<std::string> reported_;
    float speed_ = 1;
};

}  // namespace rm
