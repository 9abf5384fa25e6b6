/*
 * Builds and tears down the scene tree, and answers questions about activity, position and names
 * in it. Parents own their children, while parent_ and scene_ are raw back pointers, so a new node
 * is linked and given its scene before the world is told to run it. Activity is cached in each
 * object against one shared epoch, which a change of flag or parent moves on. The static searches
 * share one depth-first walk of the loaded scenes that skips inactive subtrees.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_state.h"

namespace rm {

GameObject::GameObject(std::string name) {
    set_name(std::move(name));
    // Stored directly and first, so transform_ is valid before any other component arrives; as the
    // destructor pops from the back, the Transform also dies last.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, in reverse, as destruction always goes; then our components, last first.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (parent) {
        auto owned = std::make_unique<GameObject>(std::move(name));
        GameObject* raw = owned.get();
        GameObject& p = parent->gameObject();
        raw->parent_ = &p;
        raw->SetSceneRecursive(p.scene_);
        p.children_.push_back(std::move(owned));
        // Comes last, so that the world receives an object already owned by its parent and
        // carrying its scene.
        if (raw->IsLive() && raw->activeInHierarchy()) Engine::Current().world().EnterActive(*raw);
        return raw;
    }
    return &SceneManager::GetActiveScene().CreateObject(std::move(name));
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

bool GameObject::ComputeActiveInHierarchy() const {
    // The parent answers through its own cache, so the climb stops at the first ancestor already
    // worked out in this epoch, or at one that is itself inactive.
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy());
    activeInHierarchy_ = active;
    activeEpoch_ = hierarchyEpoch_;
    return active;
}

bool GameObject::IsLive() const { return scene_ && scene_->isLive(); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Asks the parent only, as this object's own flag is about to flip. Under an inactive parent
    // the flag still changes, but the world hears nothing because the effective state stays
    // inactive.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    const bool live = IsLive() && parentActive && Engine::TryCurrent();
    // Leaving is announced while the flag still reads active; entering waits until the flag is set
    // and the cached answers are spoiled.
    if (!active && live) Engine::Current().world().LeaveActive(*this);
    activeSelf_ = active;
    HierarchyChanged();
    if (active && live) Engine::Current().world().EnterActive(*this);
}

// For "A/B" the first pass looks for "A" and leaves "B"; the second finds no slash, takes the rest
// and empties the path. An empty path gives this object itself. The first sibling with a matching
// name is taken without backtracking, so a second "A" holding the "B" is not tried.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name() == part) { next = c.get(); break; }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

int GameObject::GetSiblingIndex() const {
    // With neither parent nor scene the search runs over the object's own children, where it
    // cannot find itself, so the result is 0.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

bool GameObject::RemoveChildBeforeLive(GameObject& child) {
    if (IsLive()) return false;
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if (it->get() == &child) {
            children_.erase(it);
            return true;
        }
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    // Taken before the move, which leaves the unique_ptr empty; the component itself stays at the
    // same address.
    Component& c = *component;
    components_.push_back(std::move(component));
    if (IsLive() && activeInHierarchy()) Engine::Current().world().ComponentAdded(c);
}

void GameObject::SetSceneRecursive(Scene* scene) {
    HierarchyChanged();  // every caller has just given the tree a new parent or none
    // A new parent is a new world placement: whatever was kept of the old one goes.
    transform_->Restamp();
    // Each node keeps its own scene pointer, which IsLive reads, so the whole subtree has to be
    // updated.
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

namespace {

template <class Fn>
bool VisitActive(const GameObject& o, Fn& fn) {
    // Checking activeSelf is enough because the walk starts at roots and never goes below an
    // inactive object. Returning true here skips this subtree but lets its siblings be visited;
    // false ends the whole walk.
    if (!o.activeSelf()) return true;
    if (!fn(o)) return false;
    for (const auto& c : o.children())
        if (!VisitActive(*c, fn)) return false;
    return true;
}

// Walks every active object of the loaded scenes in order; FN returns false to stop.
template <class Fn>
void VisitLoaded(Fn fn) {
    Engine* e = Engine::TryCurrent();
    if (!e) return;
    for (Scene* s : e->scenes().Loaded())
        for (const auto& root : s->roots())
            if (!VisitActive(*root, fn)) return;
}

}  // namespace

GameObject* GameObject::FindWithTag(const std::string& tag) {
    const GameObject* found = nullptr;
    VisitLoaded([&](const GameObject& o) {
        if (o.tag_ == tag) { found = &o; return false; }
        return true;
    });
    return const_cast<GameObject*>(found);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    VisitLoaded([&](const GameObject& o) {
        if (o.tag_ == tag) out.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    return out;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    const GameObject* found = nullptr;
    if (slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        VisitLoaded([&](const GameObject& o) {
            // For "Player/GunHolder" only a root named "Player" passes. If it has no active match
            // the walk goes on, so another root of the same name still gets its turn.
            if (o.parent() || o.name() != rootName) return true;
            GameObject* child = o.FindChild(nameOrPath.substr(slash + 1));
            // FindChild ignores activity, so the child it returns is checked here.
            if (child && child->activeInHierarchy()) { found = child; return false; }
            return true;
        });
    } else {
        VisitLoaded([&](const GameObject& o) {
            if (o.name() == nameOrPath) { found = &o; return false; }
            return true;
        });
    }
    return const_cast<GameObject*>(found);
}

}  // namespace rm
