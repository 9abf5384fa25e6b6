/*
 * Registers the level flow's enum and its controller with the type registry, so that content can
 * refer to both by name. Each field entry pairs a text name with a pointer to a GameController
 * member. The includes bring in the full definitions of the classes that game_controller.h only
 * forward-declares and that the registered references point to.
 */
#include "flow/flow_types.h"

#include "flow/game_controller.h"
#include "foundation/audio_event.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/virtual_camera.h"
#include "player/magnet_controller.h"
#include "player/player_controller.h"

// Adds to the registry passed in and keeps no state of its own.
void RegisterFlowTypes(rm::TypeRegistry& r) {
    // The enum's values are listed by name, for the moneyCollectSelection field below.
    r.Enum<MoneyCollectSelection>("MoneyCollectSelection", {{"onGameObject", MoneyCollectSelection::onGameObject},
                                                            {"onUI", MoneyCollectSelection::onUI}});
    using G = GameController;
    // Each name repeats its member's spelling, so renaming a member means changing both halves of
    // its line and any content that uses the old name. The run-time members, such as
    // isMagnetControlling, levelEndStarted and collectedAmmoList, are left out on purpose of their
    // role: they start from the defaults in the class. A new editor-set member needs a line here
    // as well as its declaration. additionalXP is listed too, but Awake sets it back to zero.
    r.Component<GameController>()
        .Field("sessionCurrency", &G::sessionCurrency)
        .Field("totalCurrency", &G::totalCurrency)
        .Field("payRaise", &G::payRaise)
        .Field("priceRaise", &G::priceRaise)
        .Field("audioSource", &G::audioSource)
        .Field("passLevel", &G::passLevel)
        .Field("splineFollowerSpeed", &G::splineFollowerSpeed)
        .Field("splineFollowerGunSpeed", &G::splineFollowerGunSpeed)
        .Field("splineFollowerLevelEndSpeed", &G::splineFollowerLevelEndSpeed)
        .Field("levelEndSlowTime", &G::levelEndSlowTime)
        .Field("levelEndSlowSplineSpeed", &G::levelEndSlowSplineSpeed)
        .Field("magazineOpenCloseTime", &G::magazineOpenCloseTime)
        .Field("XPImageSlideTime", &G::XPImageSlideTime)
        .Field("XPSliderFillTime", &G::XPSliderFillTime)
        .Field("bulletMovementTime", &G::bulletMovementTime)
        .Field("bulletSpeed", &G::bulletSpeed)
        .Field("levelEndMagnetIntervals", &G::levelEndMagnetIntervals)
        .Field("gunUpgradeRequirements", &G::gunUpgradeRequirements)
        .Field("magnetWaitTime", &G::magnetWaitTime)
        .Field("levelEndMagnetDistance", &G::levelEndMagnetDistance)
        .Field("negativeMagnetTimer", &G::negativeMagnetTimer)
        .Field("additionalXP", &G::additionalXP)
        .Field("magnetResetTimes", &G::magnetResetTimes)
        .Field("collectableImagePrefab", &G::collectableImagePrefab)
        .Field("xpImagePrefab", &G::xpImagePrefab)
        .Field("magnetModel", &G::magnetModel)
        .Field("damageText", &G::damageText)
        .Field("highScore", &G::highScore)
        .Field("moneyCollectSelection", &G::moneyCollectSelection)
        .Field("collectableSound", &G::collectableSound)
        .Field("obstacleSound", &G::obstacleSound)
        .Field("player", &G::player)
        .Field("magnet", &G::magnet)
        .Field("magnetCam", &G::magnetCam)
        .Field("gunCam", &G::gunCam)
        .Field("levelEndCam", &G::levelEndCam)
        .Field("levelStartCam", &G::levelStartCam)
        .Field("fireRateVariable", &G::fireRateVariable)
        .Field("rangeVariable", &G::rangeVariable)
        .Field("capacityVariable", &G::capacityVariable)
        .Field("gunShoot", &G::gunShoot)
        .Field("positiveGate", &G::positiveGate)
        .Field("buttonClick", &G::buttonClick)
        .Field("magazineClose", &G::magazineClose)
        .Field("targetHit", &G::targetHit)
        .Field("levelEnd", &G::levelEnd)
        .Field("levelEndCollectSound", &G::levelEndCollectSound)
        .Field("magnetPullSound", &G::magnetPullSound)
        .Field("chainSound", &G::chainSound);
}
