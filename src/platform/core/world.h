#pragma once
// World: the engine's bookkeeping of live behaviours. It runs the lifecycle transitions
// (Awake, OnEnable, Start, OnDisable, OnDestroy), keeps the frame list that FixedUpdate, Update
// and LateUpdate walk, and destroys what was queued at the end of the frame.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace rm {

class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// OBJECT just became active in hierarchy in a live scene: Awake / OnEnable its subtree.
    void EnterActive(GameObject& object);
    /// OBJECT is about to stop being active in hierarchy: OnDisable its subtree, end routines.
    void LeaveActive(GameObject& object);
    /// A component was added to a live object.
    void ComponentAdded(Component& component);
    void BehaviourEnabledChanged(Behaviour& behaviour);

    /// Destroy at the end of the frame (after DELAY seconds of game time when given).
    void RequestDestroy(GameObject& object, double delay = 0);
    void RequestDestroy(Component& component, double delay = 0);
    /// Destroy now; during a frame walk this is refused and deferred to the end of the frame.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    /// Runs the queued destructions whose time has come.
    void FlushDestroyed(double gameTime);
    /// Tears down a whole tree now (scene unload, shutdown).
    void DestroyTree(std::unique_ptr<GameObject> root);

    void RunPendingStarts();
    void FixedUpdateAll();
    void UpdateAll();
    void LateUpdateAll();
    void NotifyApplicationPause(bool paused);

    /// Behaviours currently enabled and active.
    std::size_t LiveBehaviourCount() const { return live_; }
    bool IsWalking() const { return walking_ > 0; }

private:
    template <class Fn> void Walk(Fn&& fn);
    void BecomeLive(Behaviour& b);
    void LeaveLife(Behaviour& b);
    void MarkDestroyRequested(GameObject& object);
    void RunOnDestroy(GameObject& object);
    void Compact();
    std::unique_ptr<GameObject> DetachFromOwner(GameObject& object);

    struct Pending { ObjectId id; double at; };
    // Raw pointers, kept exact: a behaviour leaves this list in LeaveLife before it can die.
    std::vector<Behaviour*> list_;
    std::vector<Behaviour*> starting_;
    std::vector<Pending> destroyQueue_;
    std::size_t live_ = 0;
    int walking_ = 0;
    bool holes_ = false;
    bool startingPass_ = false;
};

}  // namespace rm
