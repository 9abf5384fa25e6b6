/*
 * Grows resources into a pile and hands them to a character standing in the zone. Two routines
 * share createdResources: Production adds at the front through CreateNewResource, and
 * BehaviourCoroutine takes from the front. Both paths go through ArrangePile, which moves the pile
 * into place and switches the full sign. Update works apart from them and keeps the label in step
 * with what the buildings still want.
 */
#include "modes/arcade_idle/collect_zone_controller.h"

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"

namespace {
// The member pointer lets one helper read any float setting; the fallback serves a scene without a
// game controller.
float Setting(float ArcadeIdleGameController::*which, float fallback) {
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    return game ? game->*which : fallback;
}
}  // namespace

void CollectZoneController::Start() {
    SetArc(kFullArc);  // the ring shows whole until the character steps in
    createdResources.clear();
    if (rm::TextMesh3D* t = resourceTextField.get())
        if (const ArcadeIdleResources* kind = resourceData.get()) t->SetText(kind->resourceString);
    StartRoutine(Production());
}

void CollectZoneController::Update() {
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    // No carrier is passed, so resources on the character's back still count as wanted. The label
    // turns only when they have been handed over.
    const bool done = game && game->StillWanted(resourceData, nullptr) <= 0;
    if (done == labelDone_) return;
    labelDone_ = done;
    if (rm::TextMesh3D* t = resourceTextField.get())
        if (const ArcadeIdleResources* kind = resourceData.get())
            t->SetText(done ? kind->resourceString + kDoneSuffix : kind->resourceString);
}

rm::Routine CollectZoneController::Production() {
    co_await rm::WaitForSeconds(kFirstProduction);
    while (true) {
        CreateNewResource();
        const float interval = Setting(&ArcadeIdleGameController::resourceCreationTime, 2.f);
        // A setting of zero or less becomes 0.1 s, which keeps a real pause in this endless loop.
        co_await rm::WaitForSeconds(interval > 0 ? interval : 0.1f);
    }
}

void CollectZoneController::CreateNewResource() {
    if (static_cast<int>(createdResources.size()) >= totalCapacity) return;
    const ArcadeIdleResources* kind = resourceData.get();
    const rm::GameObject* prefab = kind ? kind->resourcePrefab.get() : nullptr;
    if (!prefab) return;
    rm::GameObject* made = rm::Instantiate(*prefab, transform().position(), rm::Quat{1, 0, 0, 0});
    if (!made) return;
    rm::Transform& t = made->transform();
    if (rm::Transform* parent = createdResorucesParent.get()) t.SetParent(parent);
    t.SetLocalScale({0, 0, 0});
    const rm::Ref<CollectZoneController> self = this;
    const rm::Ref<rm::GameObject> resource = made;
    // Until it has grown, the resource is a child of the parent but not in createdResources, so a
    // character cannot take it half-grown. The callback runs later, hence the references and the
    // check that both objects still exist.
    rm::tween::Scale(t, kind->resourceScale, kPileTime).OnComplete([self, resource] {
        CollectZoneController* zone = self.get();
        if (!zone || !resource) return;
        zone->createdResources.insert(zone->createdResources.begin(), resource);
        zone->ArrangePile();  // it takes its place in the pile as soon as it has grown
    });
    // The pile has not changed yet, but the child count has: the full sign can show while the last
    // resource is still growing.
    ArrangePile();
}

void CollectZoneController::ArrangePile() {
    float y = 0;
    const float step = resourceData ? resourceData->resourceHeight : 0.3f;
    // The newest lies at the bottom and pushes the others up: with a height of 0.3 the offsets are
    // 0, 0.3, 0.6.
    for (const rm::Ref<rm::GameObject>& r : createdResources) {
        if (rm::GameObject* o = r.get())
            rm::tween::LocalMove(o->transform(), initialPosition + rm::Vec3{0, y, 0}, kPileTime).SetEase(rm::Ease::Linear);
        y += step;
    }
    rm::GameObject* sign = maxText.get();
    const rm::Transform* parent = createdResorucesParent.get();
    if (!sign || !parent) return;
    const bool full = static_cast<int>(parent->childCount()) == totalCapacity;
    if (full != sign->activeSelf()) sign->SetActive(full);
}

rm::Routine CollectZoneController::BehaviourCoroutine(rm::Ref<IdlePlayerController> player) {
    while (isZoneEnabled) {
        IdlePlayerController* p = player.get();
        if (!p) co_return;
        // Only what some building still wants beyond what the character carries: a character
        // loaded with what nobody takes would be stuck for good.
        const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
        const bool wanted = !game || game->StillWanted(resourceData, p) > 0;
        if (!createdResources.empty() && p->isAvailableForResource() && wanted) {
            const rm::Ref<rm::GameObject> taken = createdResources.front();
            createdResources.erase(createdResources.begin());
            if (rm::GameObject* o = taken.get()) {
                // Unparented before ArrangePile runs, since the full sign goes by the parent's
                // child count and would otherwise stay on.
                o->transform().SetParent(nullptr);
                p->GetResource(*o, resourceData);
            }
            ArrangePile();
            co_await rm::WaitForSeconds(Setting(&ArcadeIdleGameController::resourceCollectTime, 0.25f));
        }
        co_await rm::NextFrame();
    }
}
