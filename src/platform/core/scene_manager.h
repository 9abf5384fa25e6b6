#pragma once
// SceneManager: the build's scene list, the active scene and scene loads.
// A load replaces the active scene at the end of the frame. The new scene is built completely
// before the old one goes: a scene that fails to build is refused whole and the old one stays.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/scene.h"

namespace rm {

/// Builds the objects of one scene into SCENE; returns false with ERROR set when it cannot.
using SceneBuilder = std::function<bool(Scene& scene, std::string& error)>;

struct SceneDefinition {
    std::string name;
    SceneBuilder build;
};
using BuildList = std::vector<SceneDefinition>;

/// A background load: done once the scene has replaced the old one (or was refused).
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.f : 0.f; }
    /// True when the load was refused (see SceneManager::lastLoadError).
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    friend class Engine;
    bool done_ = false;
    bool failed_ = false;
};

class SceneManager {
public:
    /// Replaces the build list. Does not load anything.
    static void SetBuild(BuildList build);
    static int sceneCountInBuildSettings();
    /// The build index of NAME, or -1.
    static int BuildIndexOf(const std::string& name);
    static std::string NameOfBuildIndex(int index);

    /// The active scene (an empty one before the first load). Valid until the next load.
    static Scene& GetActiveScene();
    /// Loads scene NAME in place of the current one at the end of this frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    /// Keeps OBJECT's root across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    /// Why the last load was refused ("" when it was not).
    static const std::string& lastLoadError();
    /// Raised after a scene went live, with its name.
    static Event<const std::string&>& sceneLoaded();
    /// Raised when a load is refused, with the error.
    static Event<const std::string&>& loadFailed();
};

}  // namespace rm
