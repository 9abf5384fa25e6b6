#pragma once
// World: the engine's bookkeeping of live behaviours. It runs the lifecycle transitions
// (Awake, OnEnable, Start, OnDisable, OnDestroy), keeps one frame list per hook (FixedUpdate,
// Update, LateUpdate, OnApplicationPause) holding only the behaviours whose type defines that
// hook, in the order they became live, and destroys what was queued at the end of the frame.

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
    // One list per hook; the index is the hook's bit position in FrameHook.
    enum ListIndex { kFixedList, kUpdateList, kLateList, kPauseList, kListCount };
    struct FrameList {
        // Raw pointers, kept exact: a behaviour leaves every list in LeaveLife before it can die.
        std::vector<Behaviour*> slots;
        std::size_t holes = 0;
    };

    template <class Fn> void Walk(ListIndex which, Fn&& fn);
    void BecomeLive(Behaviour& b);
    void LeaveLife(Behaviour& b);
    void MarkDestroyRequested(GameObject& object);
    void RunOnDestroy(GameObject& object);
    void Compact(ListIndex which);
    std::unique_ptr<GameObject> DetachFromOwner(GameObject& object);

    struct Pending { ObjectId id; double at; };
    FrameList lists_[kListCount];
    std::vector<Behaviour*> starting_;
    std::vector<Pending> destroyQueue_;
    std::size_t live_ = 0;
    int walking_ = 0;
    bool startingPass_ = false;
};

}  // namespace rm
