/*
 * Walks the new tree and looks up each part's counterpart in the old one, by its rank among parts
 * of the same type or name instead of its raw position. A component of another type inserted in
 * between therefore shifts no pairs. The pairs are plain pointers and own nothing, so both trees
 * must outlive their use.
 */
#include "platform/content/template_takeover.h"

#include <string>
#include <typeindex>

#include "platform/core/game_object.h"

namespace rm {
namespace {

/// The OCCURRENCE-th element of LIST (counting from 0) for which SAME says yes, or null.
template <class T, class Same>
T* Nth(const std::vector<std::unique_ptr<T>>& list, int occurrence, Same same) {
    // The count drops only on a match: for occurrence 1 in A, B, A, the first A lowers it to 0, B
    // is passed over and the second A is returned.
    for (const auto& e : list)
        if (same(*e) && occurrence-- == 0) return e.get();
    return nullptr;
}

/// How many elements before INDEX of LIST SAME says yes to.
template <class T, class Same>
int OccurrenceOf(const std::vector<std::unique_ptr<T>>& list, std::size_t index, Same same) {
    int n = 0;
    for (std::size_t i = 0; i < index; ++i) n += same(*list[i]) ? 1 : 0;
    return n;
}

}  // namespace

void PairTemplateTrees(GameObject& oldRoot, GameObject& newRoot, std::vector<Succession>& out) {
    out.emplace_back(&oldRoot, &newRoot);
    const auto& newComponents = newRoot.components();
    for (std::size_t i = 0; i < newComponents.size(); ++i) {
        const Component& c = *newComponents[i];
        // Compares exact dynamic types, so a derived component doesn't pair with one of its base
        // class.
        auto sameType = [&c](const Component& other) { return typeid(other) == typeid(c); };
        if (Component* match = Nth(oldRoot.components(), OccurrenceOf(newComponents, i, sameType), sameType))
            out.emplace_back(match, newComponents[i].get());
    }
    const auto& newChildren = newRoot.children();
    for (std::size_t i = 0; i < newChildren.size(); ++i) {
        const std::string& name = newChildren[i]->name();
        auto sameName = [&name](const GameObject& other) { return other.name() == name; };
        // Without a match there is no recursion, so everything below that child is left out as
        // well.
        if (GameObject* match = Nth(oldRoot.children(), OccurrenceOf(newChildren, i, sameName), sameName))
            PairTemplateTrees(*match, *newChildren[i], out);
    }
}

}  // namespace rm
