#pragma once
// GenerateZoneController: a building zone. It lists what its building still needs, one text per
// kind floating over the building's site, and, while the character stands in it with the ring
// down, takes one needed resource every resourceCollectTime. A need counts down the moment its
// resource is handed over; its text changes when the resource has arrived on the site, where it
// goes into the building: the building rises stage by stage (buildingStages, each shown once its
// share of all the needs has arrived) and stands finished when nothing is missing, when its need
// texts make way for the finished sign and it pays finishReward. Then the game controller checks
// whether every building is done.

#include <vector>

#include "modes/arcade_idle/arcade_idle_resources.h"
#include "modes/arcade_idle/zone_controller.h"
#include "platform/math/math.h"

namespace rm {
class TextMesh3D;
}

class GenerateZoneController : public ZoneController {
    RM_COMPONENT(GenerateZoneController)
public:
    struct NeededResources {
        rm::Ref<ArcadeIdleResources> resource;
        int need = 0;  // still missing
    };

    /// Font size of a need text.
    static constexpr float kNeedFontSize = 8.f;
    /// Where the need texts float: the lowest this high over the site, the others above it, all
    /// tilted back to face the map's camera.
    static constexpr float kNeedHeight = 3.2f;
    static constexpr float kNeedStep = 1.1f;
    static constexpr float kNeedTilt = 50.f;
    /// Seconds a stage takes to rise, and a delivered resource to sink into the building.
    static constexpr float kRiseTime = 0.35f;

    // Editor-set.
    rm::Ref<rm::Transform> creationZoneTarget;
    rm::Ref<rm::TextMesh3D> creationZoneTextField;  // the model the need texts are copied from
    rm::Vec3 initialPosition{0, 0, 0};
    // The needs, as two lists of one length in content: the kinds and how many of each.
    std::vector<rm::Ref<ArcadeIdleResources>> neededResourceKinds;
    std::vector<int> neededResourceCounts;
    // The building's stages, bottom first, hidden until their share of the needs has arrived.
    std::vector<rm::Ref<rm::GameObject>> buildingStages;
    rm::Ref<rm::GameObject> finishedSign;  // shown when the building stands finished
    float finishReward = 0;                // money the finished building pays

    // Run-time (the needs are made from the two lists above on creation).
    std::vector<NeededResources> neededResources;
    std::vector<rm::Ref<rm::TextMesh3D>> neededResourcesTexts;
    std::vector<ResourcePair> resourceBuildingZoneResources;  // index 0 is the newest

    void Awake() override;
    void Start() override;
    rm::Routine BehaviourCoroutine(rm::Ref<IdlePlayerController> player) override;

    /// Some need is 1 or more.
    bool CheckNeeds() const;
    /// KIND is the resource of a need still above 0.
    bool Needs(const rm::Ref<ArcadeIdleResources>& kind) const;
    /// Receives one resource from the character.
    void PlaceNewItem(const ResourcePair& resourceTuple);
    /// The text need I shows: the kind's name, a space and the count.
    std::string NeedText(std::size_t i) const;
    /// Resources arrived on the site, and how many the building takes in all.
    int delivered() const { return delivered_; }
    int totalNeed() const { return totalNeed_; }
    /// Stages standing now.
    int stagesShown() const { return stagesShown_; }
    /// Every need arrived: the building stands finished.
    bool finished() const { return totalNeed_ > 0 && delivered_ >= totalNeed_; }

private:
    void ArrangePile();
    void Arrived(const rm::Ref<rm::GameObject>& resource);
    void RaiseStages();
    void Finish();
    int totalNeed_ = 0;
    int delivered_ = 0;
    int stagesShown_ = 0;
    bool paid_ = false;
    std::vector<rm::Vec3> stageScales_;  // each stage's own scale, to rise to
};
