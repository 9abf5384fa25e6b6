#pragma once
// LevelController: the loader scene's one job. It waits a frame and then opens the level scene
// that belongs to the stored level.

#include "platform/core/behaviour.h"

class LevelController : public rm::Behaviour {
    RM_COMPONENT(LevelController)
public:
    bool isNextSceneLoaded = false;

    void Start() override;

    /// Loads the stored level's scene, unless it is already the active one.
    void LoadNextScene();
    /// Loads at once when the load has not been asked for yet (a button or an animation's end).
    void StopLoadRoutine();
    rm::Routine LoadRoutine();
    /// Loads "Scene2" in the background, waiting until it is done. Not started by the game.
    rm::Routine LoadYourAsyncScene();
};
