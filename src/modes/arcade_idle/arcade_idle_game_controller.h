#pragma once
// ArcadeIdleGameController: the game controller of an arcade-idle level. It runs the shared level
// flow and holds the mode's timings, its two sounds and the level's building zones; the level is
// completed by the first hand-over after which no building needs anything.

#include <vector>

#include "flow/game_controller.h"

class AudioEvent;

class ArcadeIdleGameController : public GameController {
    RM_COMPONENT(ArcadeIdleGameController)
public:
    /// The arcade-idle game controller of the loaded scene (null when there is none).
    inline static rm::Ref<ArcadeIdleGameController> instance;

    // Editor-set.
    std::vector<rm::Ref<rm::GameObject>> buildingTargets;  // each carries a GenerateZoneController
    float resourceCollectTime = 0.25f;  // one pick-up or hand-over, and the pause between two
    float resourceCreationTime = 2.f;   // between two productions of a collect zone
    float zoneFillSpeed = 360.f;        // arc units per second a zone's ring runs down at
    rm::Ref<AudioEvent> collectAudio;
    rm::Ref<AudioEvent> dropAudio;

    void Awake() override;

    /// False while any building still needs something; otherwise completes the level (once) and
    /// returns true.
    bool CheckBuildings();
    /// The buildings have all they need and the level was completed.
    bool completed() const { return completed_; }

private:
    bool completed_ = false;
};
