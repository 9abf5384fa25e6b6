#pragma once
// GenerateZoneController: a building zone. It lists what its building still needs, one text per
// kind laid out on the floor in front of it, and, while the character stands in it with the ring
// down, takes one needed resource every resourceCollectTime. A need counts down the moment its
// resource is handed over; its text changes when the resource has arrived on the building's pile,
// and then the game controller checks whether every building is done.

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

    /// Font size of a need text, and the box it is laid out in.
    static constexpr float kNeedFontSize = 6.f;

    // Editor-set.
    rm::Ref<rm::Transform> creationZoneTarget;
    rm::Ref<rm::TextMesh3D> creationZoneTextField;  // the model the need texts are copied from
    rm::Vec3 initialPosition{0, 0, 0};
    // The needs, as two lists of one length in content: the kinds and how many of each.
    std::vector<rm::Ref<ArcadeIdleResources>> neededResourceKinds;
    std::vector<int> neededResourceCounts;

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

private:
    void ArrangePile();
};
