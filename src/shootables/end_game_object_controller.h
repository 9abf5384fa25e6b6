#pragma once
// EndGameObjectController: a pile of bullets after the road end, in up to five layers, top layer
// pulled first. The pile pays out when it is down to its last bullet and then vanishes.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace rm {
class TextMesh3D;
}

class EndGameObjectController : public rm::Behaviour {
    RM_COMPONENT(EndGameObjectController)
public:
    // Editor-set.
    int objectLevel = 1;  // layers shown, 1 to 5 (any other value shows all five)
    std::vector<rm::Ref<rm::GameObject>> firstLayer;
    std::vector<rm::Ref<rm::GameObject>> secondLayer;
    std::vector<rm::Ref<rm::GameObject>> thirdLayer;
    std::vector<rm::Ref<rm::GameObject>> fourthLayer;
    std::vector<rm::Ref<rm::GameObject>> fifthLayer;
    rm::Ref<rm::TextMesh3D> bulletAmountText;

    // Run-time.
    std::vector<rm::Ref<rm::GameObject>> activeObjects;  // in pulling order
    int initialObjectCount = 0;

    void Start() override;

    /// The next bullet to pull, or null once the pile paid out (the last bullet stays).
    rm::GameObject* GetNextObject();
    void ActivateObjects(const std::vector<rm::Ref<rm::GameObject>>& objects);
    void DeactivateObjects(const std::vector<rm::Ref<rm::GameObject>>& objects);

private:
    void ShowCount();
};
