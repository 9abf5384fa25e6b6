/*
 * Gives the shared merge object its gate-specific parts: the rules, the look of a level, the power
 * and the sounds. ActivateGate stores the level index, and Power and the colours follow from it.
 * Sounds are played through the game controller's audio source, so without a controller the gate
 * is silent but still works.
 */
#include "modes/merge_gate/merge_gate_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/audio_event.h"
#include "modes/merge_gate/merge_gate_game_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"

namespace {

void Tint(rm::GameObject* o, const std::vector<rm::Color>& colors, int index) {
    rm::MeshRenderer* mesh = o ? o->GetComponent<rm::MeshRenderer>() : nullptr;
    // An index outside the colour list leaves the present colour, so a list shorter than the level
    // count is allowed.
    if (!mesh || index < 0 || static_cast<std::size_t>(index) >= colors.size()) return;
    mesh->material().SetColor(colors[static_cast<std::size_t>(index)]);
}

// One of the mode's sounds on the game controller's audio source, owned by HOST.
void PlayModeSound(rm::Ref<AudioEvent> MergeGateGameController::*which, rm::Component& host) {
    MergeGateGameController* game = MergeGateGameController::instance.get();
    if (!game) return;
    // The member pointer picks which of the controller's sound fields to play, so one function
    // serves both lifting and dropping.
    AudioEvent* sound = (game->*which).get();
    rm::AudioSource* source = game->audioSource.get();
    if (sound && source) sound->Play(*source, &host);
}

}  // namespace

const MergeRules& MergeGateController::Rules() const {
    // Static because callers get a reference; one set of rules serves all gates.
    static const MergeRules rules{kLevelCount, kScreenDepth};
    return rules;
}

void MergeGateController::ActivateGate(int index) {
    // Stored before the label is written, because Power() reads it: index 2 gives 7 and the text
    // "+7".
    availableVersion = index;
    Tint(levelTextObject.get(), levelTextMaterials, index);
    Tint(gateMesh.get(), objectMaterials, index);
    if (rm::TextMesh3D* text = amountText.get())
        text->SetText("+" + std::to_string(static_cast<long long>(std::lround(Power()))));
}

float MergeGateController::Power() const {
    if (powerByLevel.empty()) return 0;
    // The size is made signed before 1 is taken off, so the clamp also handles a negative index.
    // With five entries, index 6 reads entry 4 (31) and index -1 reads entry 0 (1).
    const std::size_t i = static_cast<std::size_t>(std::clamp(availableVersion, 0, static_cast<int>(powerByLevel.size()) - 1));
    return powerByLevel[i];
}

void MergeGateController::OnLifted() { PlayModeSound(&MergeGateGameController::gateSelectSound, *this); }

void MergeGateController::OnDropped() { PlayModeSound(&MergeGateGameController::gateDropSound, *this); }
