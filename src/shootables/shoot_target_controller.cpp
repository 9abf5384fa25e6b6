/*
 * Answers bullets in one of two ways, chosen by infiniteHealth: a wobble that can repeat without
 * end, or a tilt that deepens with shootAmount until the board falls. AdjustTarget handles both,
 * then asks the GameController for an XP image, on the falling hit too. CloseTarget lays the board
 * flat but leaves the count and the bar alone.
 */
#include "shootables/shoot_target_controller.h"

#include "flow/game_controller.h"
#include "platform/physics/collider.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "shootables/side_swing.h"

namespace {
void HideHolder(rm::Image* bar) {
    if (bar)
        if (rm::GameObject* holder = bar->gameObject().parent()) holder->SetActive(false);
}
}  // namespace

void ShootTargetController::Start() {
    if (rm::Image* bar = slider.get()) bar->SetFillAmount(1);
    if (infiniteHealth) HideHolder(slider.get());
    shootAmount = 0;
    if (isMovingObstacle) MoveTarget();
}

void ShootTargetController::MoveTarget() { StartSideSwing(transform()); }

void ShootTargetController::AdjustTarget() {
    if (rm::GameObject* board = rotateObject.get()) {
        rm::Transform& t = board->transform();
        rm::Tween::Kill(t);
        if (infiniteHealth) {
            rm::Ref<rm::Transform> ref = &t;
            rm::tween::LocalRotate(t, {15, 0, 0}, 0.1f).OnComplete([ref] {
                if (rm::Transform* back = ref.get()) rm::tween::LocalRotate(*back, {0, 0, 0}, 0.1f);
            });
        } else {
            shootAmount += 1;
            const float health = static_cast<float>(targetHealth);
            // With targetHealth 3, the first two hits set the bar to 2/3 and 1/3 and tilt the
            // board to 30 and 60 degrees; the third lays it flat. Health 0 goes straight to the
            // fall, so the divisions never see a zero.
            if (shootAmount < health) {
                if (rm::Image* bar = slider.get()) bar->SetFillAmount((health - shootAmount) / health);
                rm::tween::LocalRotate(t, {shootAmount * 90.f / health, 0, 0}, 0.15f);
            } else {
                HideHolder(slider.get());
                if (auto* collider = gameObject().GetComponent<rm::Collider>()) collider->SetEnabled(false);
                shootAmount = 0;
                rm::tween::LocalRotate(t, {90, 0, 0}, 0.1f);
            }
        }
    }
    if (GameController* game = GameController::instance.get())
        game->MoveXPImage(xpPosition ? xpPosition->transform().position() : transform().position());
}

void ShootTargetController::CloseTarget() {
    if (rm::GameObject* board = rotateObject.get()) rm::tween::LocalRotate(board->transform(), {90, 0, 0}, 0.1f);
}
