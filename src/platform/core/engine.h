#pragma once
// Engine: owns the world, the clock, the routines, the scenes and the systems, and steps frames.
//
// One frame, in this order:
//   1. systems poll input
//   2. pending Starts; fixed steps of game time: FixedUpdate, then each system's collision pass
//   3. Update
//   4. routines resume
//   5. systems advance tweens
//   6. LateUpdate; then systems pick the live camera
//   7. systems draw (the window) or nothing (headless)
//   8. queued destructions, then a requested scene load; systems' end of frame
// There is one current engine at a time; the static facades (Time, SceneManager, ...) use it.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/frame_profile.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace rm {

class Engine;

/// A part of the engine with work at fixed moments of the frame. Every hook is optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput(Engine&) {}
    virtual void AfterFixedStep(Engine&) {}
    virtual void AdvanceTweens(Engine&) {}
    virtual void AfterLateUpdate(Engine&) {}
    virtual void Draw(Engine&) {}
    virtual void EndOfFrame(Engine&) {}
};

struct SceneState;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine. Aborts with a message when there is none.
    static Engine& Current();
    static Engine* TryCurrent();

    /// Runs one frame whose real step is REAL_DELTA seconds.
    void Step(double realDelta);
    /// Steps frames of REAL_STEP real seconds until GAME_SECONDS of game time have passed, or a
    /// quit is requested. Returns the number of frames run. At time scale 0 it stops after
    /// MAX_FRAMES frames so that it always ends.
    int64_t RunFor(double gameSeconds, double realStep = 1.0 / 60.0, int64_t maxFrames = 100'000'000);
    /// Runs N frames of REAL_STEP seconds.
    void RunFrames(int64_t n, double realStep = 1.0 / 60.0);

    /// Adds a system; it lives as long as the engine. Systems run in the order added.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto owned = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *owned;
        // The first system of a type is the one GetSystem finds.
        const std::size_t id = SystemTypeId<S>();
        if (byType_.size() <= id) byType_.resize(id + 1, nullptr);
        if (!byType_[id]) byType_[id] = owned.get();
        systems_.push_back({std::type_index(typeid(S)), std::move(owned)});
        return ref;
    }
    /// The first system of type S, or null. An index, not a search: systems are asked for
    /// thousands of times a frame, and comparing types compares their names.
    template <class S>
    S* GetSystem() const {
        const std::size_t id = SystemTypeId<S>();
        return id < byType_.size() ? static_cast<S*>(byType_[id]) : nullptr;
    }

    /// Tells every live behaviour that the app was paused (focus lost) or resumed.
    void SetApplicationPaused(bool paused);

    World& world() { return world_; }
    RoutineScheduler& routines() { return routines_; }
    Clock& clock() { return clock_; }
    SceneState& scenes() { return *scenes_; }
    /// The frame's phase times, kept while switched on (the profiler overlay, --profile).
    FrameProfile& profile() { return profile_; }

private:
    void RunScenePhase();
    /// Calls FN on each system by index: a hook may add a system (one made on first use), which
    /// joins from the next hook on.
    template <class Fn>
    void ForEachSystem(Fn&& fn) {
        const std::size_t count = systems_.size();
        for (std::size_t i = 0; i < count; ++i) fn(*systems_[i].system);
    }
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    /// A small number of each system type, given out in the order first asked for.
    static std::size_t NextSystemTypeId();
    template <class S>
    static std::size_t SystemTypeId() {
        static const std::size_t id = NextSystemTypeId();
        return id;
    }
    Clock clock_;
    FrameProfile profile_;
    World world_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneState> scenes_;
    std::vector<SystemEntry> systems_;
    std::vector<EngineSystem*> byType_;  // by SystemTypeId: the first system of each type
    Engine* previous_ = nullptr;
};

/// Copies ORIGINAL's whole tree (components and their fields included) into the active scene or
/// under PARENT; references inside the tree are pointed at the copy. Valid until destroyed.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);
/// Copies ORIGINAL's tree as Instantiate does but places it nowhere and wakes nothing: an object
/// of no scene, for a scene builder to put where its file says.
std::unique_ptr<GameObject> InstantiateDetached(const GameObject& original);
/// Copies the tree of COMPONENT's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T& component, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr);

/// Destroys OBJECT (or a component) at the end of the frame, or after DELAY game seconds.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component, double delay = 0);
/// Destroys now. Refused with an error (and deferred) while the engine walks its frame lists.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);

namespace detail {
Component* CorrespondingComponent(const Component& inOriginal, const GameObject& copyRoot);
}
template <class T>
T* Instantiate(const T& component, const Vec3& position, const Quat& rotation, Transform* parent) {
    const GameObject& root = component.gameObject();
    GameObject* copy = Instantiate(root, position, rotation, parent);
    return copy ? dynamic_cast<T*>(detail::CorrespondingComponent(component, *copy)) : nullptr;
}
template <class T>
T* Instantiate(const T& component, Transform* parent) {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    return copy ? dynamic_cast<T*>(detail::CorrespondingComponent(component, *copy)) : nullptr;
}

}  // namespace rm
