#pragma once
// MergeGateController: a gate with a level from 1 to 5 lying on a slot of the merge-gate mode.
// It drags and merges by the shared merge rules: on a gate of the same level below 5 the two
// merge into one of the next level, on an empty slot (grid or track) it moves there, anywhere
// else it goes back. It is carried 15 units in front of the camera; lifting and dropping play the
// game controller's sounds. The level shows as the label's colour and the body's colour; the
// gate also writes the power it gives a runner that passes it on the track.

#include <vector>

#include "modes/merge/merge_object.h"
#include "platform/math/math.h"

namespace rm {
class TextMesh3D;
}

class MergeGateController : public MergeObject {
    RM_COMPONENT(MergeGateController)
public:
    enum class AvailableVersions : int32_t { one = 0, two = 1, three = 2, four = 3, five = 4 };

    static constexpr int kLevelCount = 5;
    static constexpr float kScreenDepth = 15;

    // Editor-set (the template's).
    rm::Ref<rm::GameObject> levelTextObject;  // the label: its mesh's first material shows the level
    rm::Ref<rm::GameObject> gateMesh;         // the body: its material colour shows the level
    std::vector<rm::Color> levelTextMaterials;  // label colour by level index
    std::vector<rm::Color> objectMaterials;     // body colour by level index
    std::vector<float> powerByLevel{1, 3, 7, 15, 31};  // power given to the runner, by level index
    rm::Ref<rm::TextMesh3D> amountText;              // shows the power, "+7"

    const MergeRules& Rules() const override;
    /// Shows level index INDEX: the label's and the body's colour, and the power.
    void ActivateGate(int index) override;
    void ActivateGate(AvailableVersions version) { ActivateGate(static_cast<int>(version)); }
    AvailableVersions GetAvailableVersion() const { return static_cast<AvailableVersions>(availableVersion); }

    /// The power the gate gives a runner at its level (the list's last entry past its end; 0
    /// for an empty list).
    float Power() const;

protected:
    void OnLifted() override;
    void OnDropped() override;
};
