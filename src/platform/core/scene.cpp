/*
 * Owns a scene's root objects and passes them between scenes; CreateObject and TakeRootsOf both go
 * through AddRoot, so parent, scene pointer and activation are set alike.
 */
#include "platform/core/scene.h"

#include "platform/core/engine.h"

namespace rm {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Roots go last first, so that destruction runs in the reverse of creation.
    while (!roots_.empty()) roots_.pop_back();
}

GameObject& Scene::CreateObject(std::string name) {
    return AddRoot(std::make_unique<GameObject>(std::move(name)));
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject& o = *object;
    o.parent_ = nullptr;
    o.SetSceneRecursive(this);
    roots_.push_back(std::move(object));
    // Runs after the push, so the object is already a root when it becomes active.
    if (live_ && o.activeSelf()) Engine::Current().world().EnterActive(o);
    return o;
}

void Scene::TakeRootsOf(Scene& other) {
    std::vector<std::unique_ptr<GameObject>> taken = std::move(other.roots_);
    other.roots_.clear();
    roots_.reserve(roots_.size() + taken.size());
    for (auto& root : taken) AddRoot(std::move(root));
}

// Ownership passes to the caller, but the object's scene pointer still names this scene until the
// caller changes it. Null means it was no root here.
std::unique_ptr<GameObject> Scene::Detach(GameObject& root) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &root) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

}  // namespace rm
