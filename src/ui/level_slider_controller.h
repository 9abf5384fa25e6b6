#pragma once
// LevelSliderController: the gameplay panel's level progress bar, the current and next level at
// its ends and a fill driven by two static values that whatever owns a level's progress sets.

#include "platform/core/behaviour.h"

namespace rm {
class GameObject;
class Image;
}  // namespace rm

class LevelSliderController : public rm::Behaviour {
    RM_COMPONENT(LevelSliderController)
public:
    inline static float maxValue = 0;
    inline static float value = 0;

    rm::Ref<rm::GameObject> currentLevelText;
    rm::Ref<rm::GameObject> nextLevelText;
    rm::Ref<rm::Image> slideFiller;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    /// The fill for the current values: 0 at no progress, else value / maxValue up to 1.
    static float Fill();
};
