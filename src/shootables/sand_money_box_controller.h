#pragma once
// SandMoneyBoxController: a box the magnet empties. Each touch of the magnet's ray pulls out a
// fixed share of its parts; one stored coin is counted per part and a bar shows the progress.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

namespace rm {
class Image;
}
namespace Core {
class MagnetController;
}

class SandMoneyBoxController : public rm::Behaviour {
    RM_COMPONENT(SandMoneyBoxController)
public:
    // Editor-set.
    std::vector<rm::Ref<rm::GameObject>> bodyParts;  // front first
    int casePower = 1;                               // touches to empty the box
    rm::Ref<rm::GameObject> moneyParent;             // the stored coins are its children
    rm::Ref<rm::Image> slider;

    // Run-time.
    int amountPerMagnetHit = 0;
    int partCounter = 0;
    float initialBodyCount = 0;
    bool isCollected = false;

    void Start() override;

    void CollectPart(Core::MagnetController& magnet);  // the magnet's ray touched the box
    void CollectMoney();
    rm::Routine MoveChains(std::vector<rm::Ref<rm::GameObject>> parts,
                           rm::Ref<Core::MagnetController> magnet);
};
