/*
 * Turns hits into thrown body parts, and a touch into XP images. Awake switches off only the
 * markers' renderers, so their transforms still serve as landing spots. AdjustTarget tips the
 * figure and records each thrown copy in throwedParts, the list CollectAllParts walks to send the
 * images and destroy the copies.
 */
#include "shootables/puppet_stickman_controller.h"

#include "flow/game_controller.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/transform_tweens.h"

void PuppetStickmanController::Awake() {
    for (const auto& marker : groundPositions)
        if (rm::GameObject* m = marker.get())
            if (auto* renderer = m->GetComponent<rm::MeshRenderer>()) renderer->SetEnabled(false);
}

void PuppetStickmanController::AdjustTarget() {
    if (rm::GameObject* pivot = pivotPoint.get()) {
        rm::Transform& t = pivot->transform();
        rm::Tween::Kill(t);
        rm::Ref<rm::Transform> ref = &t;
        rm::tween::LocalRotate(t, {rotateAmount, 0, 0}, 0.15f).OnComplete([ref] {
            if (rm::Transform* back = ref.get()) rm::tween::LocalRotate(*back, {0, 0, 0}, 0.15f);
        });
    }
    if (randomParts.empty() || groundPositions.empty()) return;
    rm::GameObject* firstMarker = groundPositions.front().get();
    // LocalJump below is given a marker's localPosition, which fits only if the copy has the same
    // parent as the marker. The first marker's parent stands for all, so the markers have to be
    // siblings.
    rm::Transform* partParent = firstMarker ? firstMarker->transform().parent() : nullptr;
    const rm::Vec3 from = partThrowingPosition ? partThrowingPosition->transform().position() : transform().position();
    for (int i = 0; i < 3; ++i) {
        const auto& pick = randomParts[static_cast<std::size_t>(rm::Random::Range(0, static_cast<int>(randomParts.size())))];
        const auto& spot = groundPositions[static_cast<std::size_t>(rm::Random::Range(0, static_cast<int>(groundPositions.size())))];
        const rm::GameObject* part = pick.get();
        // A missing template costs its throw, so a hit can give fewer than three parts; the same
        // template or marker may also be drawn twice.
        if (!part) continue;
        rm::GameObject* copy = rm::Instantiate(*part, from, rm::Quat(1, 0, 0, 0), partParent);
        if (const rm::GameObject* marker = spot.get())
            rm::tween::LocalJump(copy->transform(), marker->transform().localPosition(), 2, 1, 0.5f);
        const float a = static_cast<float>(rm::Random::Range(-90, 90));
        rm::tween::LocalRotate(copy->transform(), {a, a, a}, 0.5f);
        throwedParts.emplace_back(copy);
    }
}

void PuppetStickmanController::CollectAllParts() {
    if (auto* collider = gameObject().GetComponent<rm::Collider>()) collider->SetEnabled(false);
    if (rm::GameObject* pivot = pivotPoint.get()) {
        rm::Tween::Kill(pivot->transform());
        rm::tween::LocalRotate(pivot->transform(), {270, 0, 0}, 0.1f);
    }
    GameController* game = GameController::instance.get();
    for (const auto& entry : throwedParts) {
        rm::GameObject* part = entry.get();
        if (!part) continue;
        // The position is read before the part is destroyed; if the part is still jumping, its
        // image starts in mid-air.
        if (game) game->MoveXPImage(part->transform().position());
        rm::Tween::Kill(part->transform());
        rm::Destroy(part);
    }
}
