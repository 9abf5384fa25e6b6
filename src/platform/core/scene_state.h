#pragma once
// The engine's scene bookkeeping behind the SceneManager facade.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_manager.h"

namespace rm {

struct SceneState {
    BuildList build;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
    std::unique_ptr<Scene> persistent;  // objects kept across loads ("DontDestroyOnLoad")
    int pendingIndex = -1;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps;
    std::string lastError;
    Event<const std::string&> loaded;
    Event<const std::string&> failed;

    /// The loaded scenes, the active one first. Pointers valid until the next load.
    std::vector<Scene*> Loaded() const {
        std::vector<Scene*> out{active.get()};
        if (persistent) out.push_back(persistent.get());
        return out;
    }
};

}  // namespace rm
