/*
 * Turns the stored level into a scene name and opens that scene. Start puts the load off by a
 * frame, StopLoadRoutine can bring it forward, and isNextSceneLoaded, set when the load is asked
 * for, keeps those two from both loading.
 */
#include "services/level_controller.h"

#include "foundation/data.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"
#include "services/level_scene.h"

using rm::SceneManager;

void LevelController::Start() {
    isNextSceneLoaded = false;
    StartRoutine(LoadRoutine());
}

rm::Routine LevelController::LoadRoutine() {
    co_await rm::NextFrame();
    if (!isNextSceneLoaded) LoadNextScene();
}

void LevelController::LoadNextScene() {
    isNextSceneLoaded = true;
    const int level = Data::StoredLevel(Data::Level);
    // With 12 scenes in the build, stored level 23 opens "Level 3".
    const std::string name = LevelSceneName(LevelSceneNumber(level, SceneManager::sceneCountInBuildSettings()));
    if (SceneManager::GetActiveScene().name() == name) return;
    SceneManager::LoadScene(name);
}

void LevelController::StopLoadRoutine() {
    if (isNextSceneLoaded) return;
    StopAllRoutines();
    LoadNextScene();
}

rm::Routine LevelController::LoadYourAsyncScene() {
    auto loading = SceneManager::LoadSceneAsync("Scene2");
    while (!loading->isDone()) co_await rm::NextFrame();
}
