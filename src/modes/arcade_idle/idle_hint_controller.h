#pragma once
// IdleHintController: the first-play hint of the arcade-idle mode. While the level is in play and
// the character has not yet taken a step, it shows its hint (a line telling the player to drag,
// over the empty lower part of the screen) with a hand sliding to and fro; the first step hides it
// for the rest of the level. It shows only up to the stored level hintLevels.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

class IdlePlayerController;

class IdleHintController : public rm::Behaviour {
    RM_COMPONENT(IdleHintController)
public:
    /// How far (reference pixels) and how fast (cycles a second) the hand slides.
    static constexpr float kHandReach = 70.f;
    static constexpr float kHandCycles = 0.8f;

    // Editor-set.
    rm::Ref<rm::GameObject> hint;  // what shows and hides
    rm::Ref<rm::GameObject> hand;  // slides sideways while the hint shows (a UI element)
    rm::Ref<IdlePlayerController> player;
    int hintLevels = 1;  // the stored levels that show it

    void Start() override;
    void Update() override;

    /// The hint is up.
    bool showing() const { return showing_; }

private:
    bool showing_ = false;
    float clock_ = 0;
    rm::Vec2 handHome_{0, 0};
};
