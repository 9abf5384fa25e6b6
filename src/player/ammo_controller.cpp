/*
 * Answers the magnet's touch in one of two ways, each latched by its own flag so that it happens
 * once. MoveToMagnet updates the field's sign, turns the collider off and starts the flight before
 * the game controller gets the piece. Jump leaves the collider and the sign alone, so a piece that
 * has jumped can still be taken later.
 */
#include "player/ammo_controller.h"

#include "flow/game_controller.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/tween/transform_tweens.h"
#include "player/ammo_field_controller.h"

namespace {
float RandomAngle(int min, int maxExclusive) { return static_cast<float>(rm::Random::Range(min, maxExclusive)); }
}  // namespace

void AmmoController::Start() {
    gameController = GameController::instance;
    isMagnified = false;
    isMovedToGun = false;
    isJumped = false;
}

void AmmoController::SetFieldController(AmmoFieldController* cn) { fieldController = cn; }

void AmmoController::MoveToMagnet(rm::GameObject& movePosition) {
    if (isMagnified) return;
    if (AmmoFieldController* field = fieldController.get()) field->DecreaseAmmoCount();
    isMagnified = true;
    if (auto* collider = GetComponent<rm::Collider>()) collider->SetEnabled(false);

    rm::Transform& t = transform();
    rm::Tween::Kill(t);  // a piece caught in the middle of its jump leaves the jump at once
    t.SetParent(&movePosition.transform(), true);
    // The tweens start after the reparenting because their goals are local to the stick point: a
    // move to (0, 0, 0) ends exactly on it.
    rm::tween::Scale(t, t.localScale() * 0.75f, ammoMoveMagnetTime);
    rm::tween::LocalRotate(t, {RandomAngle(0, 180), RandomAngle(0, 180), RandomAngle(0, 180)}, ammoMoveMagnetTime);
    rm::tween::LocalMove(t, {0, 0, 0}, ammoMoveMagnetTime);

    // It counts as caught while still flying, so the magnet's fill is right at once.
    GameController* game = gameController ? gameController.get() : GameController::instance.get();
    if (game) game->AddCollectedAmmoList(gameObject());
}

void AmmoController::Jump() {
    if (isJumped) return;
    isJumped = true;
    rm::Transform& t = transform();
    rm::tween::Jump(t, t.position() + rm::Vec3(0, 0, 5), 3.5f, 1, 1.5f);
    const float r = RandomAngle(-180, 180);
    rm::tween::LocalRotate(t, {r, r, r}, 1.5f);
}
