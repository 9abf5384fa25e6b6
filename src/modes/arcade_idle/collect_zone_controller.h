#pragma once
// CollectZoneController: a zone that produces resources of one kind into a pile, the first 1 s
// after the start and then every resourceCreationTime, until the pile holds totalCapacity (its
// full sign shows then). A character standing in it, once the ring is down, takes the newest one
// every resourceCollectTime while it has room and some building still wants more of the kind
// than the character carries; once no building wants any more, its label says so.

#include <string>
#include <vector>

#include "modes/arcade_idle/arcade_idle_resources.h"
#include "modes/arcade_idle/zone_controller.h"
#include "platform/math/math.h"

namespace rm {
class TextMesh3D;
}

class CollectZoneController : public ZoneController {
    RM_COMPONENT(CollectZoneController)
public:
    /// Seconds from the first frame to the first production.
    static constexpr float kFirstProduction = 1.f;
    /// Seconds a new resource takes to grow, and the pile to rearrange.
    static constexpr float kPileTime = 0.1f;
    /// Follows the kind's name on the label once no building wants any more of it.
    static constexpr const char* kDoneSuffix = " - done";

    // Editor-set.
    rm::Ref<rm::Transform> createdResorucesParent;
    rm::Ref<rm::GameObject> maxText;
    rm::Ref<ArcadeIdleResources> resourceData;
    rm::Vec3 initialPosition{0, 0, 0};
    int totalCapacity = 5;
    rm::Ref<rm::TextMesh3D> resourceTextField;

    // Run-time.
    std::vector<rm::Ref<rm::GameObject>> createdResources;  // index 0 is the newest

    void Start() override;
    void Update() override;
    rm::Routine BehaviourCoroutine(rm::Ref<IdlePlayerController> player) override;

    void CreateNewResource();
    void ArrangePile();

private:
    rm::Routine Production();
    bool labelDone_ = false;
};
