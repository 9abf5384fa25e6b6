/*
 * Moves a taken piece onto a randomly chosen child of pullPositions, or onto this object's own
 * origin when there is none.
 */
#include "player/negative_magnet_controller.h"

#include "platform/core/random.h"
#include "platform/tween/transform_tweens.h"

void NegativeMagnetController::PullBullet(rm::GameObject& bullet) {
    rm::Transform& t = bullet.transform();
    rm::Tween::Kill(t);  // whatever flight it was on ends here
    rm::GameObject* spots = pullPositions.get();
    rm::GameObject* spot = nullptr;
    if (spots && spots->childCount() > 0)
        spot = spots->GetChild(static_cast<std::size_t>(rm::Random::Range(0, static_cast<int>(spots->childCount()))));
    t.SetParent(&transform(), true);
    // One random number serves all three axes. The move and the turn both last 0.3 seconds, so
    // they end together.
    const float r = static_cast<float>(rm::Random::Range(-180, 180));
    rm::tween::LocalRotate(t, {r, r, r}, 0.3f);
    rm::tween::LocalMove(t, spot ? spot->transform().localPosition() : rm::Vec3(0, 0, 0), 0.3f);
}
