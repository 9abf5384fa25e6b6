/*
 * Takes resources from the character and turns them into a building. Each resource is counted
 * twice: PlaceNewItem lowers its need at the hand-over, and Arrived raises delivered_ when its
 * flight ends. CheckNeeds, Needs and the game controller go by the first count; the stages and the
 * finish go by the second. Awake has to fill neededResources before Start, which makes one text
 * for each need. The last arrival runs Finish and then asks the game controller about the whole
 * level.
 */
#include "modes/arcade_idle/generate_zone_controller.h"

#include <algorithm>

#include "modes/arcade_idle/arcade_idle_game_controller.h"
#include "modes/arcade_idle/idle_player_controller.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

namespace {
float CollectTime() {
    const ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get();
    return game ? game->resourceCollectTime : 0.25f;
}
}  // namespace

// Done here and not in Start because the camera's Start reads the number of needs to leave room
// for their texts.
void GenerateZoneController::Awake() {
    neededResources.clear();
    totalNeed_ = 0;
    for (std::size_t i = 0; i < neededResourceKinds.size(); ++i) {
        // A kind without a count gets 0: two kinds with the single count 3 give needs of 3 and 0
        // and a total of 3. A negative count adds nothing to the total.
        neededResources.push_back({neededResourceKinds[i], i < neededResourceCounts.size() ? neededResourceCounts[i] : 0});
        totalNeed_ += std::max(0, neededResources.back().need);
    }
}

void GenerateZoneController::Start() {
    SetArc(kFullArc);  // the ring shows whole until the character steps in
    resourceBuildingZoneResources.clear();
    neededResourcesTexts.clear();
    delivered_ = 0;
    stagesShown_ = 0;
    paid_ = false;
    stageScales_.clear();
    for (const rm::Ref<rm::GameObject>& stage : buildingStages) {
        rm::GameObject* o = stage.get();
        // A missing stage still gets an entry, so that stageScales_ and buildingStages share their
        // indices. The scale has to be read now, before RaiseStages flattens the stage.
        stageScales_.push_back(o ? o->transform().localScale() : rm::Vec3{1, 1, 1});
        if (o) o->SetActive(false);
    }
    if (rm::GameObject* sign = finishedSign.get()) sign->SetActive(false);
    const rm::TextMesh3D* model = creationZoneTextField.get();
    if (!model) return;
    const rm::Transform& from = model->transform();
    // Over the site, the first need at the top: on the floor they hid under the ring and the
    // building.
    const rm::Transform* site = creationZoneTarget.get();
    // The texts become children of this zone, so the site's position is turned into the zone's
    // local space.
    const rm::Vec3 over = site ? transform().InverseTransformPoint(site->position()) : rm::Vec3{0, 0, 0};
    const std::size_t count = neededResources.size();
    for (std::size_t i = 0; i < count; ++i) {
        rm::GameObject* copy = rm::Instantiate(model->gameObject(), from.position(), from.rotation());
        if (!copy) continue;
        rm::Transform& t = copy->transform();
        t.SetParent(&transform());
        // Three needs float at heights 5.4, 4.3 and 3.2.
        t.SetLocalPosition({over.x, kNeedHeight + kNeedStep * static_cast<float>(count - 1 - i), over.z});
        t.SetLocalEulerAngles({kNeedTilt, 0, 0});
        auto* text = copy->GetComponent<rm::TextMesh3D>();
        if (text) {
            text->SetBoxSize({4, kNeedStep});
            text->SetAutoSize(false);
            text->SetFontSize(kNeedFontSize);
            text->SetText(NeedText(i));
        }
        neededResourcesTexts.emplace_back(text);
    }
}

std::string GenerateZoneController::NeedText(std::size_t i) const {
    const NeededResources& n = neededResources[i];
    const std::string name = n.resource ? n.resource->resourceString : std::string();
    return name + " " + std::to_string(n.need);
}

// Turns false at the last hand-over, while finished() waits until that resource has arrived.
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
        if (!p->collectedResources.empty() && CheckNeeds()) {
            p->RequestResource(*this);
            // The pause follows each request, whatever came of it.
            co_await rm::WaitForSeconds(CollectTime());
        }
        co_await rm::NextFrame();
    }
}

void GenerateZoneController::PlaceNewItem(const ResourcePair& resourceTuple) {
    resourceBuildingZoneResources.insert(resourceBuildingZoneResources.begin(), resourceTuple);
    // Counted down before the flight starts, so that a resource on its way is not asked for a
    // second time.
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
    // The callbacks run after this method has returned, so they hold references and check them:
    // the zone or the resource may be gone by then.
    const rm::Ref<GenerateZoneController> self = this;
    const rm::Ref<ArcadeIdleResources> kind = resourceTuple.second;
    const rm::Ref<rm::GameObject> resource = o;
    rm::tween::Move(t, target ? target->position() : transform().position(), time)
        .OnStart([self] {
            if (GenerateZoneController* z = self.get()) z->ArrangePile();
        })
        .OnComplete([self, kind, resource] {
            GenerateZoneController* z = self.get();
            if (!z) return;
            for (std::size_t i = 0; i < z->neededResources.size(); ++i) {
                if (z->neededResources[i].resource != kind) continue;
                // The text shows the need as it is now. If two of three were handed over before
                // the first arrives, it goes straight from 3 to 1.
                if (i < z->neededResourcesTexts.size())
                    if (rm::TextMesh3D* text = z->neededResourcesTexts[i].get()) text->SetText(z->NeedText(i));
            }
            // Arrived comes first so that the reward is paid before CheckBuildings can complete
            // the level, which happens at once when there is no delay.
            z->Arrived(resource);
            if (ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get()) game->CheckBuildings();
        });
}

// A resource on the site goes into the building: it sinks away and the stages catch up.
void GenerateZoneController::Arrived(const rm::Ref<rm::GameObject>& resource) {
    ++delivered_;
    if (rm::GameObject* o = resource.get()) {
        // The resource's entry stays in resourceBuildingZoneResources after the object is
        // destroyed; ArrangePile steps over it.
        rm::tween::Scale(o->transform(), 0.f, kRiseTime).OnComplete([resource] {
            if (rm::GameObject* gone = resource.get()) rm::Destroy(gone);
        });
    }
    RaiseStages();
    if (finished()) Finish();
}

void GenerateZoneController::RaiseStages() {
    const int stages = static_cast<int>(buildingStages.size());
    if (stages == 0 || totalNeed_ <= 0) return;
    // Stage k stands once (k + 1) / stages of everything needed has arrived.
    const int due = std::min(stages, delivered_ * stages / totalNeed_);
    // One arrival can raise several stages: with 4 stages and 2 resources needed, each raises two.
    // A missing stage is counted as shown, so the ones after it still get their turn.
    for (; stagesShown_ < due; ++stagesShown_) {
        rm::GameObject* stage = buildingStages[static_cast<std::size_t>(stagesShown_)].get();
        if (!stage) continue;
        const rm::Vec3 scale = stageScales_[static_cast<std::size_t>(stagesShown_)];
        rm::Transform& t = stage->transform();
        // Flattened to a hundredth of its height before it is activated, so it does not appear at
        // full size before the rise.
        t.SetLocalScale({scale.x, 0.01f * scale.y, scale.z});
        stage->SetActive(true);
        rm::tween::ScaleY(t, scale.y, kRiseTime).SetEase(rm::Ease::OutBack);
    }
}

void GenerateZoneController::Finish() {
    // finished() stays true for later arrivals as well, so this keeps the reward to a single
    // payment.
    if (paid_) return;
    paid_ = true;
    for (const rm::Ref<rm::TextMesh3D>& text : neededResourcesTexts)
        if (rm::TextMesh3D* t = text.get()) t->gameObject().SetActive(false);
    if (rm::GameObject* sign = finishedSign.get()) sign->SetActive(true);
    if (ArcadeIdleGameController* game = ArcadeIdleGameController::instance.get())
        if (finishReward > 0) game->SetCollectable(game->LevelPay(finishReward));
}

void GenerateZoneController::ArrangePile() {
    const float time = CollectTime();
    float y = 0;
    // The newest gets the lowest place. Resources already gone take up no height, so the rest
    // close the gap.
    for (const ResourcePair& pair : resourceBuildingZoneResources) {
        rm::GameObject* o = pair.first.get();
        if (!o) continue;  // gone into the building
        rm::tween::LocalMove(o->transform(), initialPosition + rm::Vec3{0, y, 0}, time);
        if (const ArcadeIdleResources* kind = pair.second.get()) y += kind->resourceHeight;
    }
}
