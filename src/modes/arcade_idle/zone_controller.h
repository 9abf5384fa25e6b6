#pragma once
// ZoneController: a floor area of the arcade-idle map with a ring drawn on it. When the character
// steps in, the ring's arc ("_Arc1") runs down from 360 to 0; once it is 0 the zone exchanges
// resources with the character (BehaviourCoroutine) for as long as it stays. Stepping out stops
// the exchange and puts the ring back to 360 at once. Its trigger collider is tagged "Zone".

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

class IdlePlayerController;

class ZoneController : public rm::Behaviour {
public:
    /// The ring's arc property, and its value while nobody stands in the zone.
    static constexpr const char* kArcProperty = "_Arc1";
    static constexpr float kFullArc = 360.f;

    // Run-time.
    bool isZoneEnabled = false;
    rm::Ref<rm::GameObject> detectedPlayer;

    // Editor-set.
    rm::Ref<rm::SpriteRenderer> zoneSpriteRenderer;

    /// The exchange, run once the ring is down, while the character (on PLAYER's object) stays.
    virtual rm::Routine BehaviourCoroutine(rm::Ref<IdlePlayerController> player) = 0;
    virtual void TriggerEnterWithPlayer(IdlePlayerController& player);
    virtual void TriggerExitWithPlayer();

    /// The ring's arc as drawn now (360 without a ring).
    float Arc() const;

protected:
    void SetArc(float value);
    rm::Tween ringTween_;
    rm::RoutineHandle exchange_;
};
