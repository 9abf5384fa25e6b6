/*
 * Keeps the high-score sign and its stored distance in step across runs. Start reads the distance
 * back from the preferences and puts the sign there. SetHighscorePosition later compares a run's
 * end with the sign itself, slides it forward, and saves once the slide is over.
 */
#include "modes/runner/end_game_manager.h"

#include <cmath>
#include <string>

#include "foundation/data.h"
#include "modes/runner/level_end_plan.h"
#include "platform/core/application.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

void EndGameManager::Start() {
    // The sign stands at the best distance so far, whatever distance the scene was built with:
    // otherwise a shorter run after a reload would move it, and store its shorter distance.
    rm::GameObject* sign = highscoreSign.get();
    if (!useHighscorePost || !sign) return;
    highscoreZ = rm::PlayerPrefs::GetFloat(Data::HighscoreZPos, 0);
    rm::Vec3 p = sign->transform().localPosition();
    p.z = highscoreZ;
    sign->transform().SetLocalPosition(p);
    WriteSignText();
}

LevelEndSettings EndGameManager::Settings() const {
    LevelEndSettings s;
    s.obstacleStartHealth = obstacleStartHealth;
    s.obstacleHealthIncrease = obstacleHealthIncrease;
    s.obstacleHealthIncreaseOfIncrease = obstacleHealthIncreaseOfIncrease;
    s.bigObstacleExtraHealth = bigObstacleExtraHealth;
    s.obstacleXAmount = obstacleXAmount;
    s.obstacleZAmount = obstacleZAmount;
    s.bigObstacleAppearanceNumber = bigObstacleAppearanceNumber;
    s.showBigPrize = showBigPrize;
    s.obstacleLength = obstacleLength;
    s.hasObstacle = static_cast<bool>(obstaclePrefab);
    s.hasBigObstacle = static_cast<bool>(bigObstaclePrefab);
    s.hasPrize = static_cast<bool>(bigPrizePrefab);
    return s;
}

void EndGameManager::SetHighscorePosition(float zPos) {
    if (!useHighscorePost || setHighscoreCalled) return;
    // Raised before the distance is compared, so a first call that falls short uses up the run's
    // one chance as well.
    setHighscoreCalled = true;
    rm::GameObject* sign = highscoreSign.get();
    if (!sign || zPos <= sign->transform().position().z) return;
    // References rather than raw pointers, as either object may be gone when the 0.4 second slide
    // ends.
    rm::Ref<EndGameManager> self = this;
    rm::Ref<rm::GameObject> post = sign;
    rm::tween::MoveZ(sign->transform(), zPos, 0.4f).OnComplete([self, post] {
        EndGameManager* manager = self.get();
        rm::GameObject* s = post.get();
        if (!manager || !s) return;
        // The slide works in world z but Start restores local z, so local is stored: under an
        // unrotated, unscaled parent at z 200, a sign at world 230 saves 30.
        manager->highscoreZ = s->transform().localPosition().z;
        rm::PlayerPrefs::SetFloat(Data::HighscoreZPos, manager->highscoreZ);
        rm::PlayerPrefs::Save();
        manager->WriteSignText();
    });
}

void EndGameManager::WriteSignText() {
    // Cuts the fraction off: 37.9 reads 37.
    if (rm::TextMesh3D* text = highscoreText.get())
        text->SetText(std::to_string(static_cast<long long>(std::trunc(highscoreZ))));
}
