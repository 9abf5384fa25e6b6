#pragma once
// Which level scene a stored level plays. The build holds n = count - 2 level scenes named
// "Level 1" ... "Level n" and two others; stored levels keep counting while the scenes cycle.

#include <string>

/// The scene number (1..n) for stored level LEVEL with SCENE_COUNT scenes in the build. A build
/// with no level scene (fewer than three scenes) always answers 1.
int LevelSceneNumber(int level, int sceneCount);
/// "Level " and the number, as the build names its level scenes.
std::string LevelSceneName(int sceneNumber);
