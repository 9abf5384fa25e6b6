/*
 * Each frame places the sign at its parent's position plus a fixed offset; without a parent it
 * stays put.
 */
#include "modes/arcade_idle/max_text_controller.h"

#include "platform/core/game_object.h"

void MaxTextController::Start() {
    if (rm::GameObject* parent = gameObject().parent()) followed = &parent->transform();
}

void MaxTextController::Update() {
    const rm::Transform* f = followed.get();
    if (!f) return;
    transform().SetPositionAndRotation(f->position() + kOffset, rm::Quat{1, 0, 0, 0});
}
