#pragma once
// FillBarView: shows a bar's fill in the world. The bars of gates, targets and enemies are images
// (their fill is what the game sets); out in the level no canvas draws them, so this scales a
// plain block to the image's fill every frame, from the bar's left (or bottom) end.

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace rm {
class Image;
}

class FillBarView : public rm::Behaviour {
    RM_COMPONENT(FillBarView)
public:
    rm::Ref<rm::Image> source;     // the bar whose fill is shown
    rm::Ref<rm::GameObject> fill;  // the block that grows; its full size is its scale at start
    bool vertical = false;

    void Start() override;
    void LateUpdate() override;

private:
    rm::Vec3 fullScale_{1, 1, 1};
    rm::Vec3 fullPosition_{0, 0, 0};
};
