#pragma once
// MagnetController: the magnet the player steers during magnet control. It runs along the track
// on a spline of its own (the follower sits on its parent), slides sideways under the finger
// (60 pixels make one unit), tilts while it moves, catches ammo pieces up to the capacity, pulls
// at gate chains and sand money boxes under it through a downward ray, loses pieces to negative
// magnets, shows its fill and hands control to the gun when pushed past its left limit or into a
// wall.

#include <string>

#include "foundation/variable_assets.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "player/hand_over_push.h"

namespace rm {
class Collider;
class SplineFollower;
class TextMesh3D;
}  // namespace rm

namespace Core {

class MagnetController : public rm::Behaviour {
    RM_COMPONENT(MagnetController)
public:
    // Editor-set.
    rm::Ref<ClampVariable> platformLimits;           // sideways limits of the local x
    rm::Ref<rm::GameObject> capacityText;            // carries the text "caught/capacity"
    rm::Ref<rm::GameObject> magnetStickPositions;    // its children are where caught things stick
    rm::Ref<rm::GameObject> raycastPoint;            // origin of the downward ray
    rm::Ref<rm::GameObject> pullExplosionEffect;     // template, created where a piece is touched
    rm::Ref<rm::GameObject> magnetEffectLeft;        // field effects, shown during magnet control
    rm::Ref<rm::GameObject> magnetEffectRight;
    rm::Ref<rm::TextMesh3D> capacityFullText;        // the "full" notice that flashes

    /// The magnet's resting z angle, degrees.
    static constexpr float magnetMovementAngle = 275.f;
    /// Seconds a pulled chain or box part takes to vanish into the magnet.
    static constexpr float dummyObjectMovementTime = 0.75f;
    /// Pixels of drag per unit of sideways movement, on a 540-wide screen (drag_scale.h).
    static constexpr float pixelsPerUnit = 60.f;
    /// How far past the left limit the finger must push to end magnet control.
    static constexpr float leftExitMargin = 0.2f;

    // Run-time.
    float mouseStartPos = 0.f;             // pointer x, pixels, at the last frame
    bool isGameStarted = false;
    rm::Ref<rm::SplineFollower> follower;  // on the parent; carries the magnet along its track
    bool canMove = false;                  // the magnet follows the finger
    bool isForceActive = false;            // the magnet may take something now
    bool isNegativeMagnetActive = false;   // a negative magnet may take a piece now
    bool canColorCapacityFullText = false; // no "full" flash is running
    float previousXPosition = 0.f;
    float rotationVariable = 0.f;          // easing weight of the tilt back to rest
    rm::Ref<rm::Transform> characterTransform;
    HandOverPush leftPush{HandOverPush::Side::Min, leftExitMargin};  // the push on past the left limit
    rm::Ref<rm::SplineFollower> runnerFollower;  // the character's; the magnet keeps its lead on it
    float runnerLead = 0.f;                      // track units the magnet runs ahead of the character

    void Start() override;
    void Update() override;
    /// Keeps the magnet its starting lead ahead of the character along the track.
    void LateUpdate() override;
    void OnTriggerEnter(rm::Collider& other) override;
    void OnTriggerStay(rm::Collider& other) override;
    void OnTriggerExit(rm::Collider& other) override;

    /// Begins magnet control: effects on, the drag starts from where the pointer is.
    void StartControl();
    /// Ends magnet control and asks the game controller to change mode.
    void FinishControl();
    /// Shows COLLECTEDAMOUNT "/" the current capacity.
    void UpdateCapacityText(int collectedAmount);
    /// Shows capacity LEVEL (0-based): effect speed, mesh swelling, an empty fill text.
    void SetCurrentMagnet(int level);
    /// Takes DUMMYOBJECT (a chain or box part) onto the magnet and makes it vanish.
    void MoveDummyObject(rm::GameObject& dummyObject);

    /// Rests the force for the game controller's magnet pause: one catch or ray hit per wait.
    rm::Routine ResetMagnetForce();
    /// Rests the negative magnets for the game controller's negativeMagnetTimer.
    rm::Routine NegativeMagnetTimer();

private:
    void Slide();
    void Tilt();
    void CastMagnetRay();
    void AttractAmmo(rm::GameObject& ammo);
    void FlashCapacityFullText();
    void SetEffectsActive(bool active);
};

}  // namespace Core
