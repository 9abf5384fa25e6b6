/*
 * Takes resources from the character in a loop: the routine started by the base class calls
 * RequestResource, the character picks a piece the zone still needs and hands it back through
 * PlaceNewItem. That lowers the need at once and tweens the object to the pile, while the text is
 * rewritten only when the move completes. Needs and texts are read by the same index, so Awake
 * fills the needs before Start makes a text for each.
 */
#include "modes/arcade_idle/generate_zone_controller.h"

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

namespace {
// Both the pause between two requests and the length of the tweens here; 0.25 s applies while
// there is no game controller.
float CollectTime() {
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    return game ? game->resourceCollectTime : 0.25f;
}
}  // namespace

void GenerateZoneController::Awake() {
    neededResources.clear();
    // A kind without a count gets a need of 0: kinds {A, B} with counts {3} give A 3 and B 0.
    // Surplus counts are ignored.
    for (std::size_t i = 0; i < neededResourceKinds.size(); ++i)
        neededResources.push_back({neededResourceKinds[i], i < neededResourceCounts.size() ? neededResourceCounts[i] : 0});
}

void GenerateZoneController::Start() {
    SetArc(kFullArc);  // the ring shows whole until the character steps in
    resourceBuildingZoneResources.clear();
    neededResourcesTexts.clear();
    const rm::TextMesh3D* model = creationZoneTextField.get();
    if (!model) return;
    const rm::Transform& from = model->transform();
    for (std::size_t i = 0; i < neededResources.size(); ++i) {
        rm::GameObject* copy = rm::Instantiate(model->gameObject(), from.position(), from.rotation());
        if (!copy) continue;
        rm::Transform& t = copy->transform();
        // Parented first, because the local position and angles below are relative to the zone.
        // Text i lies at z = -1 - i, so the third is at -3.
        t.SetParent(&transform());
        t.SetLocalPosition({0, 0, -1.f - static_cast<float>(i)});
        t.SetLocalEulerAngles({90, 0, 0});
        auto* text = copy->GetComponent<rm::TextMesh3D>();
        if (text) {
            text->SetBoxSize({3, 4});
            text->SetAutoSize(false);
            text->SetFontSize(kNeedFontSize);
            text->SetText(NeedText(i));
        }
        // Added even when the copy has no text component, so that later texts keep the index of
        // their need.
        neededResourcesTexts.emplace_back(text);
    }
}

std::string GenerateZoneController::NeedText(std::size_t i) const {
    const NeededResources& n = neededResources[i];
    const std::string name = n.resource ? n.resource->resourceString : std::string();
    return name + " " + std::to_string(n.need);
}

bool GenerateZoneController::CheckNeeds() const {
    for (const NeededResources& n : neededResources)
        if (n.need >= 1) return true;
    return false;
}

bool GenerateZoneController::Needs(const rm::Ref<ArcadeIdleResources>& kind) const {
    for (const NeededResources& n : neededResources)
        if (n.need > 0 && n.resource == kind) return true;
    return false;
}

rm::Routine GenerateZoneController::BehaviourCoroutine(rm::Ref<IdlePlayerController> player) {
    while (isZoneEnabled) {
        IdlePlayerController* p = player.get();
        if (!p) co_return;
        // The pause follows a request even if no carried piece fitted, since RequestResource
        // returns no result. With nothing carried or nothing needed, the loop looks again each
        // frame.
        if (!p->collectedResources.empty() && CheckNeeds()) {
            p->RequestResource(*this);
            co_await rm::WaitForSeconds(CollectTime());
        }
        co_await rm::NextFrame();
    }
}

void GenerateZoneController::PlaceNewItem(const ResourcePair& resourceTuple) {
    resourceBuildingZoneResources.insert(resourceBuildingZoneResources.begin(), resourceTuple);
    // Lowered before the piece arrives, so that Needs already refuses another one: a need of 1 is
    // 0 from here on, while the last piece is still moving.
    for (NeededResources& n : neededResources)
        if (n.resource == resourceTuple.second) --n.need;
    rm::GameObject* o = resourceTuple.first.get();
    if (!o) return;
    rm::Transform& t = o->transform();
    rm::Tween::Kill(t);  // its move onto the character's back, if still running
    rm::Transform* target = creationZoneTarget.get();
    if (target) t.SetParent(target);
    const float time = CollectTime();
    rm::tween::LocalRotate(t, {0, 0, 0}, time);
    // Held as a Ref, because the zone may be destroyed before the tween calls back.
    const rm::Ref<GenerateZoneController> self = this;
    const rm::Ref<ArcadeIdleResources> kind = resourceTuple.second;
    rm::tween::Move(t, target ? target->position() : transform().position(), time)
        .OnStart([self] {
            // The new piece is already at index 0, so the older ones make room for it as soon as
            // it sets off.
            if (GenerateZoneController* z = self.get()) z->ArrangePile();
        })
        .OnComplete([self, kind] {
            GenerateZoneController* z = self.get();
            if (!z) return;
            for (std::size_t i = 0; i < z->neededResources.size(); ++i) {
                if (z->neededResources[i].resource != kind) continue;
                // Shows the count as it is now, so a piece handed over in the meantime is already
                // taken off as well.
                if (i < z->neededResourcesTexts.size())
                    if (rm::TextMesh3D* text = z->neededResourcesTexts[i].get()) text->SetText(z->NeedText(i));
                if (ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get()) game->CheckBuildings();
            }
            z->ArrangePile();
        });
}

// Index 0 lies at initialPosition and each next piece is raised by the heights before it: heights
// 0.5, 0.3 and 0.4 give offsets 0, 0.5 and 0.8.
void GenerateZoneController::ArrangePile() {
    const float time = CollectTime();
    float y = 0;
    for (const ResourcePair& pair : resourceBuildingZoneResources) {
        if (rm::GameObject* o = pair.first.get()) rm::tween::LocalMove(o->transform(), initialPosition + rm::Vec3{0, y, 0}, time);
        if (const ArcadeIdleResources* kind = pair.second.get()) y += kind->resourceHeight;
    }
}
