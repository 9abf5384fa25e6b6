/*
 * Pulls bullets off piles one at a time with a ray along +z. Update casts it only while
 * isForceActive is set; a hit clears the flag and starts ResetMagnetForce, which sets it again
 * after the interval, while a miss leaves it set for another try next frame. Pulled bullets become
 * children of the magnet and stay listed in colledtedBullets until StopMagnet hands back their
 * positions.
 */
#include "shootables/end_game_magnet_controller.h"

#include "flow/game_controller.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/layers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/tween/transform_tweens.h"
#include "shootables/end_game_object_controller.h"

void EndGameMagnetController::Start() {
    colledtedBullets.clear();
    isForceActive = true;
    stopMagnet = false;
}

void EndGameMagnetController::Update() {
    if (!isForceActive || stopMagnet) return;
    GameController* game = GameController::instance.get();
    if (!game) return;
    const int pileLayer = rm::LayerMask::NameToLayer("EndGameObject");
    // Checked before the mask is built, because shifting by a negative count is undefined.
    if (pileLayer < 0) {
        // Update comes here every frame while the layer is missing, so the error is logged once.
        if (!reportedMissingLayer_)
            rm::Log::Error("EndGameMagnetController on '" + gameObject().name() +
                           "': no layer is named \"EndGameObject\"; add it to the build's layers so the "
                           "magnet can find the piles");
        reportedMissingLayer_ = true;
        return;
    }
    rm::RaycastHit hit;
    if (!rm::Physics::Raycast(transform().position(), {0, 0, 1}, hit, game->levelEndMagnetDistance,
                              1u << pileLayer))
        return;
    // Cleared on any hit, even if no bullet comes of it, so the interval also follows a pile's
    // payout.
    isForceActive = false;
    rm::GameObject* struck = hit.gameObject();
    auto* pile = struck ? struck->GetComponentInParent<EndGameObjectController>() : nullptr;
    if (rm::GameObject* bullet = pile ? pile->GetNextObject() : nullptr) {
        colledtedBullets.emplace_back(bullet);
        QuorlExtensions::QX_PlaySound(game->levelEndCollectSound);
        rm::Transform& t = bullet->transform();
        // Made a child first, so that the local move and rotation below are relative to the
        // magnet.
        t.SetParent(&transform(), true);
        if (!randomPositions.empty()) {
            // Needs Range to leave out its upper bound, or the index could equal the size.
            const auto& spot = randomPositions[static_cast<std::size_t>(
                rm::Random::Range(0, static_cast<int>(randomPositions.size())))];
            if (rm::GameObject* s = spot.get()) rm::tween::LocalMove(t, s->transform().localPosition(), 0.4f);
        }
        const rm::Vec3 spin(static_cast<float>(rm::Random::Range(-90, 90)),
                            static_cast<float>(rm::Random::Range(-90, 90)),
                            static_cast<float>(rm::Random::Range(-90, 90)));
        rm::tween::LocalRotate(t, spin, 0.4f);
    }
    StartRoutine(ResetMagnetForce());
}

rm::Routine EndGameMagnetController::ResetMagnetForce() {
    const GameController* game = GameController::instance.get();
    co_await rm::WaitForSeconds(game ? game->GetLevelEndMagnetInterval() : 0.f);
    isForceActive = true;
}

std::vector<rm::Vec3> EndGameMagnetController::StopMagnet() {
    std::vector<rm::Vec3> positions;
    positions.reserve(colledtedBullets.size());
    // Bullets destroyed since they were pulled are skipped, so the result can be shorter than the
    // list.
    for (const auto& entry : colledtedBullets)
        if (rm::GameObject* bullet = entry.get()) positions.push_back(bullet->transform().position());
    colledtedBullets.clear();
    // A flag of its own, because a ResetMagnetForce still waiting can set isForceActive
    // afterwards.
    stopMagnet = true;
    return positions;
}
