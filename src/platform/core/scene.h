#pragma once
// Scene: a named set of root objects that load and unload together.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace rm {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// False while the scene is being built: its objects wait for Awake until it goes live.
    bool isLive() const { return live_; }

    /// Makes a root object in this scene. Valid until destroyed.
    GameObject& CreateObject(std::string name = "GameObject");
    /// Takes OBJECT as a root of this scene (its lifecycle runs if the scene is live).
    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::size_t rootCount() const { return roots_.size(); }
    /// Moves every root of OTHER, a scene built and never live, into this one in their order.
    void TakeRootsOf(Scene& other);

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend class SceneManager;
    friend class Engine;
    friend class Instantiator;
    std::unique_ptr<GameObject> Detach(GameObject& root);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace rm
