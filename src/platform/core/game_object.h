#pragma once
// GameObject: a named node of the scene tree with a tag, a layer, an active flag, children in
// order and components. Parents own their children; the first component is always the Transform.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/transform.h"

namespace rm {

class Scene;

class GameObject : public Object {
public:
    /// Makes an object in the active scene (under PARENT when given). Valid until destroyed.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Makes an object that belongs to no scene: a template that Instantiate copies.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name = "GameObject");

    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// Moves with every change of activation or of parents anywhere: a cache of what depends
    /// on the parent chain compares it.
    static uint64_t hierarchyEpoch() { return hierarchyEpoch_; }
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and under active parents. Kept until any object's activity or parent
    /// changes, so asking again between such changes costs a comparison.
    bool activeInHierarchy() const {
        return activeEpoch_ == hierarchyEpoch_ ? activeInHierarchy_ : ComputeActiveInHierarchy();
    }
    /// Activates or deactivates; lifecycle hooks of the subtree run at once in a live scene.
    void SetActive(bool active);

    /// The scene this object lives in, or null for a template.
    Scene* scene() const { return scene_; }
    /// True when the object is in a scene whose objects run (not a template, not loading).
    bool IsLive() const;

    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// The descendant at PATH ("GunHolder/Gun1"), or null.
    GameObject* FindChild(std::string_view path) const;
    /// Index among its parent's children (or among its scene's roots).
    int GetSiblingIndex() const;
    /// Destroys CHILD, a child of this object in a tree that has never been live (a template, or
    /// a scene still being built), at once: no hook runs, as none has run yet. False (and
    /// nothing done) when it is no child of this object or the tree is live.
    bool RemoveChildBeforeLive(GameObject& child);

    /// Adds a component; Awake and OnEnable run at once when the object is live and active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T> T& GetOrAddComponent() {
        if (T* c = GetComponent<T>()) return *c;
        return AddComponent<T>();
    }

    /// The first component that is a T (exactly or derived), or null.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then its parents.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool IsDestroyRequested() const { return destroyRequested_; }

    /// The first active object tagged TAG in the loaded scenes, or null.
    static GameObject* FindWithTag(const std::string& tag);
    /// Every active object tagged TAG, in scene order (roots in order, depth first).
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    /// The first active object named NAME, or a path from a root ("Player/GunHolder").
    static GameObject* Find(std::string_view nameOrPath);

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class Instantiator;
    friend class SceneManager;

    void Attach(std::unique_ptr<Component> component);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void SetSceneRecursive(Scene* scene);
    bool ComputeActiveInHierarchy() const;
    /// Every change of an object's activeSelf_ or parent_ calls this: it spoils the kept answers.
    static void HierarchyChanged() { ++hierarchyEpoch_; }

    static constinit inline uint64_t hierarchyEpoch_ = 1;
    mutable uint64_t activeEpoch_ = 0;  // the epoch activeInHierarchy_ was worked out in; 0: never
    mutable bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool dontDestroyOnLoad_ = false;
    Scene* scene_ = nullptr;      // the scene that owns this tree (raw: the scene outlives it)
    GameObject* parent_ = nullptr;  // the owner; never outlived
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return gameObject_->GetComponentInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return gameObject_->GetComponentsInChildren<T>(inc); }

}  // namespace rm
