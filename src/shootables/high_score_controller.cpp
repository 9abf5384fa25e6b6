/*
 * Loads the stored best distance on Awake and slides the marker there; a farther run then raises
 * both the marker and the stored value.
 */
#include "shootables/high_score_controller.h"

#include "foundation/data.h"
#include "platform/prefs/player_prefs.h"
#include "platform/tween/transform_tweens.h"

void HighScoreController::Awake() {
    highScore = rm::PlayerPrefs::GetFloat(Data::HighestScore, 0);
    rm::tween::LocalMoveZ(transform(), highScore, 0.1f);
}

void HighScoreController::SetHighScore(const rm::Vec3& playerPosition) {
    // highScore is a local Z, so the world position is converted before comparing; without a
    // parent the two spaces are the same.
    const rm::Transform* parent = transform().parent();
    const rm::Vec3 local = parent ? parent->InverseTransformPoint(playerPosition) : playerPosition;
    if (local.z <= highScore) return;
    highScore = local.z;
    // Saved with the level's completion, not here: one write for the whole level end.
    rm::PlayerPrefs::SetFloat(Data::HighestScore, highScore);
    rm::tween::LocalMoveZ(transform(), highScore, 0.25f);
}
