/*
 * Keeps a gate's amount, its text and its coloured model in agreement. Creation joins the group,
 * writes the text and then applies the level growth; later changes come in through BuffGateAmount,
 * which rewrites the text and with it the model. Taking the gate hangs on Take, and the shrinking,
 * the effects and leaving the group follow from it.
 */
#include "modes/runner_gate/gate_controller.h"

#include "foundation/data.h"
#include "foundation/quorl.h"
#include "foundation/quorl_extensions.h"
#include "platform/core/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "shootables/shooter_gate_controller.h"

namespace {
void Tint(rm::GameObject* model, const rm::Color& color) {
    if (!model) return;
    if (auto* renderer = model->GetComponent<rm::MeshRenderer>()) renderer->material().SetColor(color);
}
}  // namespace

void GateController::Awake() { RunCreationSteps(); }

void GateController::RunCreationSteps() {
    JoinGroup();
    AssignGateText();
    // The zero test guards the integer division below.
    if (!shouldIncreaseAmountPerLevel || numOfIncreasePerLevel == 0) return;
    const int level = rm::PlayerPrefs::GetInt(Data::Level, 0);
    // The division drops the remainder, so growth comes in steps: amount 10 at level 9 with a step
    // of 4 and a multiplier of 0.5 gives 10 + 10 * 2 * 0.5 = 20.
    BuffAmount += BuffAmount * static_cast<float>(level / numOfIncreasePerLevel) * increasePerLevelMultiplier;
    // The text keeps the number it was written with until the next refresh.
    AssignGateModel();
}

std::string GateController::PlainText(float amount, GateBuffType type) {
    std::string text = amount >= 0 ? "+" : "";
    text += QuorlExtensions::QX_ConvertNumberToString(amount, false);
    text += "\n";
    text += ShooterGateController::ParseGateBuffName(GateBuffTypeName(type));
    return text;
}

void GateController::AssignGateText() { AssignPlainText(); }
void GateController::AssignGateModel() { AssignPlainModel(); }

void GateController::AssignPlainText() {
    if (rm::TextMesh3D* text = GateText.get()) text->SetText(PlainText(BuffAmount, currentGateBuffType));
    // The model follows the text because a new amount may have changed sign: -3 buffed by 5
    // becomes 2 and swaps the models.
    AssignGateModel();
}

void GateController::AssignPlainModel() {
    // Zero counts as positive, here as in PlainText.
    const bool positive = BuffAmount >= 0;
    rm::GameObject* shown = (positive ? PositiveModel : NegativeModel).get();
    if (rm::GameObject* hidden = (positive ? NegativeModel : PositiveModel).get()) hidden->SetActive(false);
    if (shown) shown->SetActive(true);
    Tint(shown, positive ? GatePositiveMaterial : GateNegativeMaterial);
    if (rm::MeshRenderer* gradient = GradientMeshRenderer.get())
        gradient->material().SetColor(positive ? GatePositiveGradientMaterial : GateNegativeGradientMaterial);
}

void GateController::BuffGateAmount(float amount) {
    QuorlExtensions::QX_Bounce(transform(), startScale, 0.2f, 1.1f);
    BuffAmount += amount;
    AssignGateText();
}

void GateController::DeactivateGate(bool shouldShowEffects) { TakeGate(shouldShowEffects); }

void GateController::TakeGate(bool shouldShowEffects) {
    // A refused Take ends the call before anything shows or the group is left.
    if (!Take()) return;
    QuorlExtensions::QX_ScaleToZeroY(transform(), 0.4f, true, false);
    if (shouldShowEffects) {
        if (const rm::GameObject* effect = GateParticle.get())
            rm::Instantiate(*effect, transform().position() + rm::Vec3(0, 1, 0), effect->transform().rotation());
        QuorlSDK::Quorl::VibrateMedium();
    }
    LeaveGroup();
}
