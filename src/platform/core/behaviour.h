#pragma once
// Behaviour: a component with an enabled flag and the engine's lifecycle.
//
// Lifecycle, in the order the engine calls it:
//   Awake          once, when the object first exists active in a live scene (enabled or not)
//   OnEnable       each time the behaviour becomes enabled while its object is active in hierarchy
//   Start          once, before the behaviour's first FixedUpdate/Update, when enabled
//   FixedUpdate    every fixed step of 0.02 s of game time; then the trigger contacts
//   Update         every frame
//   LateUpdate     every frame, after routines and tweens have run
//   OnDisable      when it stops being enabled and active (before OnDestroy when destroyed)
//   OnDestroy      once, when destroyed, if Awake ran
// Activation walks a tree parent first, depth first; destruction goes children first, in
// reverse order. Deactivating an object ends the routines its behaviours host; disabling a
// behaviour does not.

#include <functional>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace rm {

class Collider;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    /// Enables or disables; OnEnable / OnDisable run at once when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in hierarchy, in a live scene.
    bool isActiveAndEnabled() const { return inLife_; }

    /// Starts a routine hosted by this behaviour; it runs at once up to its first wait.
    /// Returns a null handle (and logs an error) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    /// Calls FN after DELAY seconds of game time.
    RoutineHandle Invoke(std::function<void()> fn, float delay);
    /// Calls FN after DELAY seconds of game time and then every RATE seconds.
    RoutineHandle InvokeRepeating(std::function<void()> fn, float delay, float rate);

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Content edited while the game runs gave this behaviour new field values in place (the
    /// level kept going); what the behaviour shows of them is to be brought up to date.
    virtual void OnValidate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    // Engine bookkeeping; never copied.
    bool awoken_ = false;
    bool started_ = false;
    bool inLife_ = false;        // OnEnable ran and OnDisable has not
    bool pendingStart_ = false;  // queued for Start
    bool frameHooksKnown_ = false;
    unsigned char frameHooks_ = 0;       // FrameHooks(), asked once: the type never changes
    int listIndex_[4] = {-1, -1, -1, -1};  // slot in each of the world's frame lists, or -1
    int startIndex_ = -1;        // slot in the world's list of pending Starts
    int routineCount_ = 0;       // routines hosted, so deactivation skips the scan when zero
    friend class RoutineScheduler;
};

}  // namespace rm
