/*
 * Runs a track block's life: Start settles its health and finds out whether it belongs to a
 * level-end field, crashes and damage lower the health, and at 0 the block stops colliding and
 * shrinks. Crash damage goes through DecreaseHealth, so immunity and the death steps are handled
 * in one place. IsStanding reads the same health and collider state that those steps change.
 */
#include "modes/runner/obstacle_controller.h"

#include <cmath>
#include <string>

#include "flow/game_controller.h"
#include "foundation/audio_event.h"
#include "foundation/data.h"
#include "foundation/quorl_extensions.h"
#include "modes/runner/end_game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/text_mesh_3d.h"

void ObstacleController::Start() {
    currentHealth = maxHealth;
    if (showHealthText) WriteHealthText();
    if (shouldIncreaseHealthPerLevel && numOfIncreasePerHealth != 0) {
        const int level = rm::PlayerPrefs::GetInt(Data::Level, 0);
        // The division is between integers, so health grows in steps: at level 9 with 4 levels per
        // step there are 2 steps, and a maximum of 10 with multiplier 1 becomes 10 + 10 * 2 * 1 =
        // 30. The zero check above guards this division.
        maxHealth += maxHealth * static_cast<float>(level / numOfIncreasePerHealth) * increasePerLevelMultiplier;
        currentHealth = maxHealth;
        if (showHealthText) WriteHealthText();
    }
    // Only the direct parent is examined; a block nested deeper below the field would not count as
    // part of it.
    if (rm::GameObject* parent = gameObject().parent())
        if (auto* manager = parent->GetComponent<EndGameManager>()) {
            isEndGameObstacle = true;
            endGameManager = manager;
        }
}

void ObstacleController::PlayerCrashed() {
    // Colliders go off whatever health is left, so one crash is enough to stop the block standing
    // in the way, even if it is immune or has points to spare.
    for (const auto& c : colliders)
        if (rm::Collider* collider = c.get()) collider->SetEnabled(false);
    if (!isObstacleImmune) DecreaseHealth(1);
    GameController* game = GameController::instance.get();
    if (game && game->obstacleSound)
        if (rm::AudioSource* source = game->audioSource.get()) game->obstacleSound->Play(*source, this);
}

void ObstacleController::DecreaseHealth(float amount) {
    if (isObstacleImmune) return;
    currentHealth -= amount;
    if (currentHealth <= 0) {
        // Held at 0 so that the text never shows a negative number.
        currentHealth = 0;
        for (const auto& c : colliders)
            if (rm::Collider* collider = c.get()) collider->SetEnabled(false);
        QuorlExtensions::QX_ScaleToZero(transform(), 0.4f, false, false);
    }
    if (showHealthText) WriteHealthText();
}

void ObstacleController::ChangeHealth(float newHealth) {
    // Start copies the maximum into the current health, so setting only the current value before
    // the first frame would be lost.
    maxHealth = newHealth;
    currentHealth = newHealth;
    if (showHealthText) WriteHealthText();
}

void ObstacleController::EndGameOnLevelEnd() {
    if (!isEndGameObstacle) return;
    if (EndGameManager* manager = endGameManager.get()) manager->SetHighscorePosition(transform().position().z);
}

bool ObstacleController::IsStanding() const {
    if (!isObstacleImmune && currentHealth <= 0) return false;
    // One enabled collider is enough. A block with an empty list is judged by health alone, while
    // one whose listed colliders are all gone or off no longer stands.
    for (const auto& c : colliders)
        if (const rm::Collider* collider = c.get(); collider && collider->enabled()) return true;
    return colliders.empty();
}

void ObstacleController::WriteHealthText() {
    rm::TextMesh3D* text = healthText.get();
    if (!text) {
        QuorlExtensions::QX_Print("Health text of object " + gameObject().name() + " is not assigned.");
        return;
    }
    text->SetText(std::to_string(static_cast<long long>(std::trunc(currentHealth))));
}

float ObstacleController::HalfWidth() const {
    const rm::BoxCollider* box = GetComponent<rm::BoxCollider>();
    // The collider's size is local, so the world scale is applied before halving: size 2 at scale
    // 1.5 gives 1.5.
    return box ? box->size().x * transform().lossyScale().x * 0.5f : 0.5f;
}
