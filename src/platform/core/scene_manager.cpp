/*
 * Checks scene requests and records them in the current engine's SceneState, which holds all the
 * data these static methods share. A load request only stores a build index, plus an operation for
 * the async form, so the active scene is still in place when the call returns. DontDestroyOnLoad
 * is different: it moves an object tree to the persistent scene at once.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_state.h"

namespace rm {

namespace {
SceneState& Scenes() { return Engine::Current().scenes(); }
}  // namespace

void SceneManager::SetBuild(BuildList build) { Scenes().build = std::move(build); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Scenes().build.size()); }

// With duplicate names the first entry wins, so a later one can be loaded only by index.
int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& b = Scenes().build;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) {
    const auto& b = Scenes().build;
    return index >= 0 && index < static_cast<int>(b.size()) ? b[index].name : std::string();
}

Scene& SceneManager::GetActiveScene() { return *Scenes().active; }

void SceneManager::LoadScene(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("scene '" + name + "' is not in the build; add it to the build list to load it");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("scene build index " + std::to_string(buildIndex) + " is outside the build (" +
                   std::to_string(sceneCountInBuildSettings()) + " scenes)");
        return;
    }
    Scenes().pendingIndex = buildIndex;  // the last request of a frame wins
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    // An unknown name becomes -1, which the range check in the index overload turns into a failed
    // operation.
    return LoadSceneAsync(BuildIndexOf(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Error("scene build index " + std::to_string(buildIndex) + " is outside the build");
        // A refused request is done at once and never queued, so a caller polling isDone() does
        // not wait forever.
        op->done_ = op->failed_ = true;
        return op;
    }
    Scenes().pendingIndex = buildIndex;
    // A later request overwrites the index but leaves this operation in the list.
    Scenes().pendingOps.push_back(op);
    return op;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Scenes own only their roots, so a child is kept by moving the whole tree it belongs to.
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    SceneState& s = Scenes();
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
        s.persistent->live_ = true;
    }
    if (root->scene() == s.persistent.get() || !root->scene()) return;
    std::unique_ptr<GameObject> owned = root->scene()->Detach(*root);
    if (!owned) return;
    owned->SetSceneRecursive(s.persistent.get());
    owned->parent_ = nullptr;
    GameObject::HierarchyChanged();
    // Pushed directly because AddRoot would call EnterActive on an active object, the persistent
    // scene being live from its creation.
    s.persistent->roots_.push_back(std::move(owned));
}

const std::string& SceneManager::lastLoadError() { return Scenes().lastError; }
Event<const std::string&>& SceneManager::sceneLoaded() { return Scenes().loaded; }
Event<const std::string&>& SceneManager::loadFailed() { return Scenes().failed; }

}  // namespace rm
