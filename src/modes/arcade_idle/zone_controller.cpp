/*
 * Turns stepping in and out into a countdown followed by an exchange. The tween on the ring's arc
 * is the timer, and its completion starts BehaviourCoroutine; leaving ends both and restores the
 * ring.
 */
#include "modes/arcade_idle/zone_controller.h"

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/game_object.h"
#include "platform/tween/value_tweens.h"

float ZoneController::Arc() const {
    const rm::SpriteRenderer* ring = zoneSpriteRenderer.get();
    const rm::Material* m = ring ? ring->sharedMaterial().get() : nullptr;
    return m ? m->GetFloat(kArcProperty, kFullArc) : kFullArc;
}

void ZoneController::SetArc(float value) {
    if (rm::SpriteRenderer* ring = zoneSpriteRenderer.get()) ring->material().SetFloat(kArcProperty, value);
}

void ZoneController::TriggerEnterWithPlayer(IdlePlayerController& player) {
    detectedPlayer = &player.gameObject();
    isZoneEnabled = true;
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    // The tween is speed-based, so this is arc per second: 360 empties a full ring in 1 s, which
    // is also the fallback for a missing or non-positive setting.
    const float speed = game && game->zoneFillSpeed > 0 ? game->zoneFillSpeed : kFullArc;
    ringTween_.Kill();
    const rm::Ref<ZoneController> self = this;
    const rm::Ref<IdlePlayerController> who = &player;
    ringTween_ = rm::tween::Float(Arc(), 0, speed,
                                  [self](float v) {
                                      if (ZoneController* z = self.get()) z->SetArc(v > 0 ? v : 0);
                                  })
                     .SetSpeedBased()
                     .SetEase(rm::Ease::Linear)
                     .SetTarget(*this)
                     .OnComplete([self, who] {
                         ZoneController* z = self.get();
                         // Either one may have been destroyed while the ring ran down.
                         if (!z || !who) return;
                         z->exchange_ = z->StartRoutine(z->BehaviourCoroutine(who));
                     });
}

void ZoneController::TriggerExitWithPlayer() {
    detectedPlayer = nullptr;
    isZoneEnabled = false;
    // Without this, the ring could run out after the character has left and start an exchange with
    // nobody in the zone.
    ringTween_.Kill();
    StopRoutine(exchange_);
    exchange_ = {};
    SetArc(kFullArc);
}
