#pragma once
// Finding components across the active scene, in hierarchy order (roots in order, each
// depth first). For look-ups at scene start and in tools; a frame's work keeps Refs instead.

#include <vector>

#include "platform/core/scene_manager.h"

namespace rm {

/// Every T on the active scene's objects; on inactive objects too when asked.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const auto& root : SceneManager::GetActiveScene().roots())
        for (T* t : root->template GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    return found;
}

/// The same into OUT (cleared first), as anything a T* makes: Ref<T>, Ref<Base>, Base*.
template <class T, class Out>
void FindObjectsOfType(std::vector<Out>& out, bool includeInactive = false) {
    out.clear();
    for (T* t : FindObjectsOfType<T>(includeInactive)) out.emplace_back(t);
}

/// The first T on the active scene's objects (inactive ones too when asked), or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& root : SceneManager::GetActiveScene().roots())
        if (T* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace rm
