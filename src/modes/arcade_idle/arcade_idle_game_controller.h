#pragma once
// ArcadeIdleGameController: the game controller of an arcade-idle level. It runs the shared level
// flow and holds the mode's timings, its two sounds, the level's building zones and the map's
// walkable rectangle; the level is completed by the first hand-over after which no building needs
// anything, a moment later, so that the last building is seen standing finished.

#include <vector>

#include "flow/game_controller.h"
#include "modes/arcade_idle/arcade_idle_resources.h"
#include "platform/math/math.h"

class AudioEvent;
class IdlePlayerController;

class ArcadeIdleGameController : public Singleton<ArcadeIdleGameController, GameController> {
    RM_COMPONENT(ArcadeIdleGameController)
public:
    // Editor-set.
    std::vector<rm::Ref<rm::GameObject>> buildingTargets;  // each carries a GenerateZoneController
    float resourceCollectTime = 0.25f;  // one pick-up or hand-over, and the pause between two
    float resourceCreationTime = 2.f;   // between two productions of a collect zone
    float zoneFillSpeed = 360.f;        // arc units per second a zone's ring runs down at
    rm::Ref<AudioEvent> collectAudio;
    rm::Ref<AudioEvent> dropAudio;
    // The rectangle the character walks in, as (x, z) corners: it stops at the edges.
    rm::Vec2 mapMin{-8, -6};
    rm::Vec2 mapMax{8, 10};
    float levelCompleteDelay = 1.f;  // seconds from the last hand-over to the completed panel

    /// False while any building still needs something; otherwise completes the level (once, after
    /// levelCompleteDelay) and returns true.
    bool CheckBuildings();
    /// The buildings have all they need and the level is done.
    bool completed() const { return completed_; }

    /// How many of KIND the buildings still need, beyond what CARRIER (if any) carries already: a
    /// collect zone gives only while this is above 0, so the character never carries what no
    /// building will take.
    int StillWanted(const rm::Ref<ArcadeIdleResources>& kind, const IdlePlayerController* carrier) const;

    /// VELOCITY for a body at POSITION over one step of STEP seconds, cut so that the step ends
    /// inside the map (a body outside is brought back in).
    rm::Vec3 KeepOnMap(const rm::Vec3& position, rm::Vec3 velocity, float step) const;

private:
    bool completed_ = false;
};
