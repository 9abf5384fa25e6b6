/*
 * Carries an edit of a scene file into the scene being played by comparing two builds of that
 * file. SameSceneShape has to hold before PatchLiveScene is called, because the patch walks both
 * builds side by side by index without checking sizes again. The live scene may have drifted from
 * both, so its objects are found by name and its components by type and rank. Patcher then writes
 * the differences, going down from each root to its children.
 */
#include "platform/content/scene_patch.h"

#include <set>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/content/object_reader.h"
#include "platform/content/type_registry.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

namespace rm {

namespace {

// Types are compared by registry entry and also by type name, so components that have no entry are
// still told apart. Order counts: the same children or components in another order are a different
// shape.
bool SameObjectShape(const GameObject& a, const GameObject& b, const TypeRegistry& registry) {
    if (a.name() != b.name() || a.childCount() != b.childCount()) return false;
    const auto& ca = a.components();
    const auto& cb = b.components();
    if (ca.size() != cb.size()) return false;
    for (std::size_t i = 0; i < ca.size(); ++i)
        if (registry.TypeOf(*ca[i]) != registry.TypeOf(*cb[i]) || std::string(ca[i]->TypeName()) != cb[i]->TypeName())
            return false;
    for (std::size_t i = 0; i < a.childCount(); ++i)
        if (!SameObjectShape(*a.GetChild(i), *b.GetChild(i), registry)) return false;
    return true;
}

/// The live counterpart of each built child: the first live child of the same name not taken
/// yet (a live object may have more children, made while playing).
std::vector<GameObject*> Counterparts(const std::vector<GameObject*>& built, const std::vector<GameObject*>& live) {
    std::vector<GameObject*> out;
    std::set<const GameObject*> taken;
    for (const GameObject* b : built) {
        GameObject* match = nullptr;
        for (GameObject* l : live)
            if (!taken.count(l) && l->name() == b->name()) {
                match = l;
                break;
            }
        if (match) taken.insert(match);
        // A null is kept for a built object without a match, so that index i means the same object
        // in both lists.
        out.push_back(match);
    }
    return out;
}

std::vector<GameObject*> ChildrenOf(const GameObject& o) {
    std::vector<GameObject*> out;
    for (const auto& c : o.children()) out.push_back(c.get());
    return out;
}

/// The COUNT-th component of OBJECT whose type name is NAME.
Component* NthOfType(const GameObject& object, const char* name, int count) {
    // COUNT drops only on a component whose name matches, as && stops before it otherwise. With
    // COUNT 1 the first match lowers it to 0 and the second is returned.
    for (const auto& c : object.components())
        if (std::string(c->TypeName()) == name && count-- == 0) return c.get();
    return nullptr;
}

struct Patcher {
    const ContentLibrary& library;
    std::vector<GameObject*> liveRoots;
    int written = 0;
    std::string error;

    // WAS and NOW decide what is written; the live value is never compared. A number that is 10 in
    // both builds and has risen to 14 in play stays 14, while an edit from 10 to 20 sets it to 20.
    void Object(GameObject& live, const GameObject& was, const GameObject& now) {
        Transform& t = live.transform();
        if (was.transform().localPosition() != now.transform().localPosition())
            t.SetLocalPosition(now.transform().localPosition()), ++written;
        if (was.transform().localRotation() != now.transform().localRotation())
            t.SetLocalRotation(now.transform().localRotation()), ++written;
        if (was.transform().localScale() != now.transform().localScale())
            t.SetLocalScale(now.transform().localScale()), ++written;
        if (was.tag() != now.tag()) live.SetTag(now.tag()), ++written;
        if (was.layer() != now.layer()) live.SetLayer(now.layer()), ++written;

        const TypeRegistry& registry = library.types();
        const auto& wasComponents = was.components();
        const auto& nowComponents = now.components();
        // One index serves both lists, which relies on the builds having the same shape.
        for (std::size_t i = 0; i < nowComponents.size(); ++i) {
            const Component& before = *wasComponents[i];
            const Component& after = *nowComponents[i];
            const TypeInfo* type = registry.TypeOf(after);
            if (!type) continue;
            // The live object may hold other components than the builds, so the position i can't
            // be used there. For components A, B, B, the last has one of its type before it, and
            // the second B of the live object is taken.
            int sameTypeBefore = 0;
            for (std::size_t k = 0; k < i; ++k) sameTypeBefore += std::string(nowComponents[k]->TypeName()) == after.TypeName();
            Component* target = NthOfType(live, after.TypeName(), sameTypeBefore);
            if (!target) continue;
            bool changed = false;
            for (const FieldInfo* f : registry.AllFields(*type)) {
                // Comparing the fields as JSON lets one test serve fields of every type.
                const Json value = f->write(after, registry);
                if (value == f->write(before, registry)) continue;
                // A new context for each field keeps its errors apart from those of the fields
                // before, and the live object's path stands where a file name would.
                ReadContext ctx(registry, PathOf(live));
                f->read(*target, value, ctx);
                // The live tree already exists, so a reference can be resolved at once. Searching
                // from the live roots makes it point at a live object and not at one in the build
                // the value came from.
                TreeResolver resolver(liveRoots, &library);
                ctx.ResolveDeferred(resolver);
                if (!ctx.ok() && error.empty()) error = PathOf(live) + ": " + ctx.errors().front().message;
                changed = true;
                ++written;
            }
            // Called once after all fields of the component, so the behaviour checks the new
            // values together and not a half-written mix.
            if (changed)
                if (auto* b = dynamic_cast<Behaviour*>(target)) b->OnValidate();
        }
        // Comes after the object's own values, so that it is switched on or off with them in
        // place.
        if (was.activeSelf() != now.activeSelf()) live.SetActive(now.activeSelf()), ++written;

        const std::vector<GameObject*> builtChildren = ChildrenOf(now);
        const std::vector<GameObject*> liveChildren = Counterparts(builtChildren, ChildrenOf(live));
        // A child with no live counterpart is passed over with everything under it. Live children
        // that no built child claims are left alone.
        for (std::size_t i = 0; i < builtChildren.size(); ++i)
            if (liveChildren[i]) Object(*liveChildren[i], *was.GetChild(i), *builtChildren[i]);
    }
};

std::vector<GameObject*> RootsOf(const Scene& scene) {
    std::vector<GameObject*> out;
    for (const auto& r : scene.roots()) out.push_back(r.get());
    return out;
}

}  // namespace

bool SameSceneShape(const Scene& oldBuild, const Scene& newBuild, const TypeRegistry& registry) {
    if (oldBuild.rootCount() != newBuild.rootCount()) return false;
    for (std::size_t i = 0; i < oldBuild.rootCount(); ++i)
        if (!SameObjectShape(*oldBuild.roots()[i], *newBuild.roots()[i], registry)) return false;
    return true;
}

int PatchLiveScene(Scene& live, const Scene& oldBuild, const Scene& newBuild, const ContentLibrary& library,
                   std::string& error) {
    Patcher patcher{library, RootsOf(live), 0, {}};
    const std::vector<GameObject*> built = RootsOf(newBuild);
    // Roots are paired by name as children are, so roots added or lost during play don't shift the
    // others.
    const std::vector<GameObject*> liveRoots = Counterparts(built, patcher.liveRoots);
    for (std::size_t i = 0; i < built.size(); ++i)
        if (liveRoots[i]) patcher.Object(*liveRoots[i], *oldBuild.roots()[i], *built[i]);
    error = patcher.error;
    return patcher.written;
}

}  // namespace rm
