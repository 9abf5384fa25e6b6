#pragma once
// PlayerController: the character that carries the gun. It rides its parent's spline follower,
// slides sideways under the finger during gun control (dragging it past the right limit hands back
// to the magnet), reacts to what it runs into, is knocked back by enemies, and holds the bullets
// loaded from caught ammo: each bullet is the ammo level of its piece, oldest first.

#include <vector>

#include "foundation/singleton.h"
#include "foundation/variable_assets.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"
#include "platform/spline/spline_follower.h"
#include "player/hand_over_push.h"

namespace rm {
class Animator;
class Collider;
class TextMesh3D;
}  // namespace rm
class GunController;

class PlayerController : public Singleton<PlayerController> {
    RM_COMPONENT(PlayerController)
public:
    /// Pixels of drag that move the character one unit sideways, on a 540-wide screen.
    static constexpr float kPixelsPerUnit = 55.f;
    /// How far past the right limit the finger must push to hand over to the magnet.
    static constexpr float kHandOverMargin = 0.2f;

    // Editor-set.
    rm::Ref<ClampVariable> platformLimits;  // sideways limits of the local x
    rm::Ref<rm::Animator> anim;
    rm::Ref<rm::TextMesh3D> capacityText;   // bullets held "/" capacity; its parent is the badge
    rm::Ref<rm::TextMesh3D> noAmmoText;     // the empty-gun notice
    rm::Ref<rm::GameObject> gunHolder;      // its children are the gun models, by gun index

    // Run-time.
    bool canColorNoAmmoText = true;  // no flash of the empty-gun notice is running
    float mouseStartPos = 0;         // pointer x (pixels) at the last frame
    rm::Vec2 firstPressPos{0, 0}, secondPressPos{0, 0}, currentSwipe{0, 0};  // unused
    bool canMove = false;
    bool canShoot = false;
    rm::Ref<rm::SplineFollower> follower;  // the parent's
    float progressEnd = 0.f;               // track distance at which the level bar is full
    bool isEndGame = false;                // the level-end sequence has started
    rm::Ref<rm::GameObject> currentGun;    // the active gun model
    std::vector<int> ammoLevelsList;       // ammo levels of the bullets held, oldest first
    HandOverPush rightPush{HandOverPush::Side::Max, kHandOverMargin};  // the push on past the right limit

    void Awake() override;
    void Update() override;
    /// Feeds the gameplay panel's level bar: the share of the way to the level-end object run.
    void ShowProgress();
    void OnTriggerEnter(rm::Collider& other) override;

    // Movement and control.
    void SetSplineSpeed(float speed);
    void StartControl();
    void FinishControl();
    void MoveToStartPosition();
    void UpdateCapacityText();
    void CloseCapacityText();
    void KnockbackPlayer(float forceAmount, float time, bool isUsingSpline);

    // The gun.
    void SetCurrentGun(int gunLevel);
    void UpgradeGun(int gunLevel);
    bool IsGunFull() const;
    bool CanShoot();
    void PlayShootAnim();
    int DecreaseBulletAmount();
    void MoveAmmoToHolder(rm::GameObject& ammo, float movementTime);

    /// The GunController of currentGun, or null.
    GunController* CurrentGunController() const;

private:
    void ChooseGun(int gunLevel);
    void StartLevelEnd(rm::Collider& roadEnd);
    void StopAtLevelEnd(rm::Collider& endGameObject);
    rm::Routine SlowPhase();
};
