#include "platform/core/world.h"

#include <algorithm>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace rm {

namespace {
Behaviour* AsBehaviour(Component* c) { return ComponentCast<Behaviour>(c); }
}  // namespace

// Walks one frame list. Behaviours enabled during the walk wait for the next one; those that
// leave it leave a hole that is closed afterwards.
template <class Fn>
void World::Walk(ListIndex which, Fn&& fn) {
    Compact(which);
    ++walking_;
    const std::vector<Behaviour*>& slots = lists_[which].slots;
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = slots[i];
        if (b && b->started_ && !b->destroyRequested_) fn(*b);
    }
    --walking_;
}

// Closing holes costs a pass over the list, so it waits for the next walk of that list (or for
// half the list to be holes): a gate of twenty pieces destroyed in a scene of thousands of
// behaviours must not pay twenty passes.
void World::Compact(ListIndex which) {
    FrameList& list = lists_[which];
    if (walking_ > 0 || list.holes == 0) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.slots.size(); ++i) {
        Behaviour* b = list.slots[i];
        if (!b) continue;
        b->listIndex_[which] = static_cast<int>(out);
        list.slots[out++] = b;
    }
    list.slots.resize(out);
    list.holes = 0;
}

void World::BecomeLive(Behaviour& b) {
    static_assert(kFixedUpdateHook == 1u << kFixedList && kUpdateHook == 1u << kUpdateList &&
                  kLateUpdateHook == 1u << kLateList && kApplicationPauseHook == 1u << kPauseList &&
                  kAllFrameHooks == (1u << kListCount) - 1);
    static_assert(std::size(decltype(b.listIndex_){}) == kListCount);
    b.inLife_ = true;
    if (!b.frameHooksKnown_) {
        b.frameHooks_ = static_cast<unsigned char>(b.FrameHooks() & kAllFrameHooks);
        b.frameHooksKnown_ = true;
    }
    for (int k = 0; k < kListCount; ++k) {
        if (!(b.frameHooks_ & (1u << k))) continue;
        std::vector<Behaviour*>& slots = lists_[k].slots;
        b.listIndex_[k] = static_cast<int>(slots.size());
        slots.push_back(&b);
    }
    ++live_;
    if (!b.started_ && !b.pendingStart_) {
        b.pendingStart_ = true;
        b.startIndex_ = static_cast<int>(starting_.size());
        starting_.push_back(&b);
    }
    b.OnEnable();
}

void World::LeaveLife(Behaviour& b) {
    b.inLife_ = false;
    for (int k = 0; k < kListCount; ++k) {
        if (b.listIndex_[k] < 0) continue;
        FrameList& list = lists_[k];
        list.slots[b.listIndex_[k]] = nullptr;
        ++list.holes;
        b.listIndex_[k] = -1;
        if (walking_ > 0) continue;
        // The newest leave first (a template made and dropped): trim instead of leaving holes.
        while (!list.slots.empty() && !list.slots.back()) {
            list.slots.pop_back();
            --list.holes;
        }
        // A list that is rarely walked (the pause list) must not grow with holes.
        if (list.holes > 16 && list.holes * 2 > list.slots.size()) Compact(static_cast<ListIndex>(k));
    }
    --live_;
    if (b.pendingStart_) {
        b.pendingStart_ = false;
        // Nulled, not erased: RunPendingStarts may be walking the list.
        starting_[b.startIndex_] = nullptr;
        b.startIndex_ = -1;
        if (!startingPass_)
            while (!starting_.empty() && !starting_.back()) starting_.pop_back();
    }
    b.OnDisable();
}

void World::EnterActive(GameObject& object) {
    // Components added by a hook are handled by ComponentAdded, so walk by index.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour* b = AsBehaviour(object.components_[i].get());
        if (!b || b->destroyRequested_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // Awake may have deactivated the object or disabled the behaviour.
        if (b->enabled_ && !b->inLife_ && object.activeInHierarchy()) BecomeLive(*b);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_ && object.activeInHierarchy()) EnterActive(child);
    }
}

void World::LeaveActive(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour* b = AsBehaviour(object.components_[i].get());
        if (!b) continue;
        if (b->routineCount_ > 0) Engine::Current().routines().StopAll(*b);
        if (b->inLife_) LeaveLife(*b);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        GameObject& child = *object.children_[i];
        if (child.activeSelf_) LeaveActive(child);
    }
}

void World::ComponentAdded(Component& component) {
    Behaviour* b = AsBehaviour(&component);
    if (!b) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    if (b->enabled_ && !b->inLife_ && component.gameObject().activeInHierarchy()) BecomeLive(*b);
}

void World::BehaviourEnabledChanged(Behaviour& b) {
    GameObject& o = b.gameObject();
    if (!o.IsLive() || !o.activeInHierarchy() || b.destroyRequested_) return;
    if (b.enabled_ && !b.inLife_) BecomeLive(b);
    else if (!b.enabled_ && b.inLife_) LeaveLife(b);
}

void World::MarkDestroyRequested(GameObject& object) {
    object.destroyRequested_ = true;
    for (auto& c : object.components_) c->destroyRequested_ = true;
    for (auto& child : object.children_) MarkDestroyRequested(*child);
}

void World::RequestDestroy(GameObject& object, double delay) {
    if (delay <= 0) MarkDestroyRequested(object);
    destroyQueue_.push_back({object.Id(), Engine::Current().clock().time + std::max(0.0, delay)});
}

void World::RequestDestroy(Component& component, double delay) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("Destroy refused: the Transform of " + component.gameObject().name() +
                   " cannot be destroyed; destroy its GameObject instead");
        return;
    }
    if (delay <= 0) component.destroyRequested_ = true;
    destroyQueue_.push_back({component.Id(), Engine::Current().clock().time + std::max(0.0, delay)});
}

void World::RunOnDestroy(GameObject& object) {
    for (auto it = object.children_.rbegin(); it != object.children_.rend(); ++it) RunOnDestroy(**it);
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it)
        if (Behaviour* b = AsBehaviour(it->get()); b && b->awoken_) b->OnDestroy();
}

std::unique_ptr<GameObject> World::DetachFromOwner(GameObject& object) {
    if (GameObject* p = object.parent_) {
        for (auto it = p->children_.begin(); it != p->children_.end(); ++it)
            if (it->get() == &object) {
                auto owned = std::move(*it);
                p->children_.erase(it);
                owned->parent_ = nullptr;
                GameObject::HierarchyChanged();
                return owned;
            }
        return nullptr;
    }
    return object.scene_ ? object.scene_->Detach(object) : nullptr;
}

void World::DestroyTree(std::unique_ptr<GameObject> root) {
    if (!root) return;
    MarkDestroyRequested(*root);
    if (root->IsLive() && root->activeInHierarchy()) LeaveActive(*root);
    RunOnDestroy(*root);
    root.reset();
}

void World::DestroyNow(GameObject& object) {
    if (walking_ > 0) {
        Log::Error("DestroyImmediate of " + object.name() +
                   " during a frame update was deferred to the end of the frame; use Destroy there");
        RequestDestroy(object);
        return;
    }
    MarkDestroyRequested(object);
    if (object.IsLive() && object.activeInHierarchy()) LeaveActive(object);
    RunOnDestroy(object);
    // Unlinked only after the hooks ran, so they still see the object in its place.
    std::unique_ptr<GameObject> owned = DetachFromOwner(object);
    owned.reset();
}

void World::DestroyNow(Component& component) {
    if (walking_ > 0) {
        Log::Error(std::string("DestroyImmediate of a ") + component.TypeName() +
                   " during a frame update was deferred to the end of the frame; use Destroy there");
        RequestDestroy(component);
        return;
    }
    GameObject& o = component.gameObject();
    if (Behaviour* b = AsBehaviour(&component)) {
        b->destroyRequested_ = true;
        if (b->routineCount_ > 0) Engine::Current().routines().StopAll(*b);
        if (b->inLife_) LeaveLife(*b);
        if (b->awoken_) b->OnDestroy();
    }
    for (auto it = o.components_.begin(); it != o.components_.end(); ++it)
        if (it->get() == &component) {
            o.components_.erase(it);
            break;
        }
}

void World::FlushDestroyed(double gameTime) {
    // Hooks may queue more; keep going until nothing due is left (bounded against ping-pong).
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        std::vector<Pending> due;
        std::vector<Pending> later;
        for (const Pending& p : destroyQueue_) (p.at <= gameTime ? due : later).push_back(p);
        destroyQueue_ = std::move(later);
        if (due.empty()) return;
        for (const Pending& p : due) {
            Object* target = ObjectRegistry::Find(p.id);
            if (!target) continue;  // already gone with its parent
            if (auto* o = dynamic_cast<GameObject*>(target)) DestroyNow(*o);
            else if (auto* c = dynamic_cast<Component*>(target)) DestroyNow(*c);
        }
    }
}

void World::RunPendingStarts() {
    // Start may enable more behaviours; they start in the same pass.
    startingPass_ = true;
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* b = starting_[i];
        if (!b) continue;
        starting_[i] = nullptr;
        b->pendingStart_ = false;
        b->startIndex_ = -1;
        if (!b->inLife_ || b->started_) continue;
        b->started_ = true;
        b->Start();
    }
    startingPass_ = false;
    starting_.clear();  // every entry was taken, including those added during the pass
}

void World::FixedUpdateAll() { Walk(kFixedList, [](Behaviour& b) { b.FixedUpdate(); }); }
void World::UpdateAll() { Walk(kUpdateList, [](Behaviour& b) { b.Update(); }); }
void World::LateUpdateAll() { Walk(kLateList, [](Behaviour& b) { b.LateUpdate(); }); }
void World::NotifyApplicationPause(bool paused) {
    Walk(kPauseList, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

}  // namespace rm
