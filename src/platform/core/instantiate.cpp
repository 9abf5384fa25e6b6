// Instantiate: copies an object tree. Each component is copied by its copy constructor; every
// Ref copied along the way is noted by a RefRemapScope, and afterwards those that name something
// inside the original tree are pointed at the matching copy. So a template's internal links
// ("the gun's muzzle is Gun1/Muzzle") follow the copy with no field listed anywhere.

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace rm {

class Instantiator {
public:
    explicit Instantiator(RefRemapScope& scope) : scope_(scope) {}

    std::unique_ptr<GameObject> Copy(const GameObject& source) {
        auto copy = std::make_unique<GameObject>(source.name());
        copy->tag_ = source.tag_;
        copy->layer_ = source.layer_;
        copy->activeSelf_ = source.activeSelf_;
        GameObject::HierarchyChanged();
        scope_.Map(source.Id(), copy->Id());

        const Transform& st = source.transform();
        Transform& ct = copy->transform();
        ct.SetLocalPosition(st.localPosition());
        ct.localRotation_ = st.localRotation_;  // as it is: normalising it again moves it a bit
        ct.SetLocalScale(st.localScale());
        scope_.Map(st.Id(), ct.Id());

        for (const auto& c : source.components_) {
            if (c.get() == source.transform_) continue;
            std::unique_ptr<Component> cc = c->Clone();
            cc->gameObject_ = copy.get();
            scope_.Map(c->Id(), cc->Id());
            copy->components_.push_back(std::move(cc));
        }
        for (const auto& child : source.children_) {
            auto cc = Copy(*child);
            cc->parent_ = copy.get();
            GameObject::HierarchyChanged();
            copy->children_.push_back(std::move(cc));
        }
        return copy;
    }

    /// Puts COPY under PARENT (keeping its local placement) or at the active scene's root, sets
    /// the world placement when given, then runs its lifecycle in one go.
    static GameObject* Place(std::unique_ptr<GameObject> copy, Transform* parent, const Vec3* position,
                             const Quat* rotation) {
        GameObject& o = *copy;
        if (parent) {
            GameObject& p = parent->gameObject();
            o.parent_ = &p;
            o.SetSceneRecursive(p.scene_);
            p.children_.push_back(std::move(copy));
        } else {
            Scene& active = SceneManager::GetActiveScene();
            o.SetSceneRecursive(&active);
            active.roots_.push_back(std::move(copy));
        }
        if (position) o.transform().SetPosition(*position);
        if (rotation) o.transform().SetRotation(*rotation);
        if (o.IsLive() && o.activeInHierarchy()) Engine::Current().world().EnterActive(o);
        return &o;
    }

private:
    RefRemapScope& scope_;
};

namespace {

GameObject* InstantiateTree(const GameObject& original, Transform* parent, const Vec3* position, const Quat* rotation) {
    return Instantiator::Place(InstantiateDetached(original), parent, position, rotation);
}

}  // namespace

std::unique_ptr<GameObject> InstantiateDetached(const GameObject& original) {
    RefRemapScope scope;
    std::unique_ptr<GameObject> copy = Instantiator(scope).Copy(original);
    scope.Apply();
    return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return InstantiateTree(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation, Transform* parent) {
    return InstantiateTree(original, parent, &position, &rotation);
}

namespace detail {
Component* CorrespondingComponent(const Component& inOriginal, const GameObject& copyRoot) {
    // Instantiate<T> copies the component's own object, so the match is the component at the
    // same index on the copy's root.
    const GameObject& owner = inOriginal.gameObject();
    std::size_t componentIndex = 0;
    for (std::size_t i = 0; i < owner.components().size(); ++i)
        if (owner.components()[i].get() == &inOriginal) componentIndex = i;
    const auto& copied = copyRoot.components();
    return componentIndex < copied.size() ? copied[componentIndex].get() : nullptr;
}
}  // namespace detail

}  // namespace rm
