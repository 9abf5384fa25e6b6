#include "services/level_scene.h"

int LevelSceneNumber(int level, int sceneCount) {
    const int n = sceneCount - 2;
    if (n <= 0) return 1;  // a broken build; the load that follows reports the missing scene
    const int r = level % n;
    return r > 0 ? r : (r == 0 ? n : r + n);  // stored levels below 1 still land on a scene
}

std::string LevelSceneName(int sceneNumber) { return "Level " + std::to_string(sceneNumber); }
