/*
 * Runs a number gate from set-up until it is taken. Awake joins the group, writes the text and
 * raises BuffAmount by the stored level; each hit then adds to BuffAmount and redraws. The gate
 * ends in DeactivateGate, which gives the buff, or in DismissGate, which gives nothing, and both
 * go on only if Take() agrees.
 */
#include "shootables/shooter_gate_controller.h"

#include <algorithm>
#include <cctype>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "foundation/quorl.h"
#include "foundation/quorl_extensions.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/image.h"
#include "shootables/side_swing.h"

namespace {
// Both side bars show the same thing.
template <class F>
void ForSliders(ShooterGateController& gate, F&& f) {
    if (rm::Image* left = gate.leftSlider.get()) f(*left);
    if (rm::Image* right = gate.rightSlider.get()) f(*right);
}
}  // namespace

void ShooterGateController::Awake() {
    JoinGroup();
    if (isLockedGate) ForSliders(*this, [](rm::Image& image) { image.SetFillAmount(0); });
    // This has to come before the raise below, or the text would show the raised number at once.
    AssignGateText();
    IncreaseGateAmountPerLevel(numOfIncreasePerLevel, increasePerLevelMultiplier);
}

void ShooterGateController::Start() {
    if (isMovingGate) MoveTarget();
}

void ShooterGateController::IncreaseGateAmountPerLevel(int level, float multiplier) {
    if (!shouldIncreaseAmountPerLevel) return;
    if (level <= 0) return;  // no step size: nothing to count levels in
    const int storedLevel = rm::PlayerPrefs::GetInt(Data::Level, 0);
    const float base = BuffAmount;
    // The division is between integers, so the raise comes in steps: with a base of 2, level 4,
    // multiplier 1 and stored level 9, 9 / 4 gives 2 and the result is 2 + 2 * 2 = 6. Stored
    // levels 0 to 3 add nothing.
    BuffAmount = base + base * (static_cast<float>(storedLevel / level) * multiplier);
    // The text keeps the editor number until the first hit: the player sees the raise then.
    AssignGateModel();
}

void ShooterGateController::MoveTarget() { StartSideSwing(transform()); }

std::string ShooterGateController::ParseGateBuffName(const std::string& curGateName) {
    std::string spaced;
    for (char c : curGateName) {
        // The cast is needed because isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c))) spaced += ' ';
        spaced += c;
    }
    const auto first = spaced.find_first_not_of(' ');
    // An empty name has no first letter, and substr(npos) would throw.
    return first == std::string::npos ? std::string() : spaced.substr(first);
}

void ShooterGateController::AssignGateText() {
    if (rm::TextMesh3D* text = GateText.get()) {
        std::string line = BuffAmount >= 0 ? "+" : "";
        line += QuorlExtensions::QX_ConvertNumberToString(BuffAmount);
        line += "\n";
        line += ParseGateBuffName(GateBuffTypeName(currentGateBuffType));
        text->SetText(std::move(line));
    }
    AssignGateModel();
}

void ShooterGateController::AssignGateModel() {
    // Zero counts as positive, so a gate at -1 changes colour and sprite when a hit adds 1.
    const bool positive = BuffAmount >= 0;
    const std::string& sprite = positive ? positiveSliderImage : negativeSliderImage;
    ForSliders(*this, [&](rm::Image& image) { image.SetSprite(sprite); });
    if (rm::MeshRenderer* inner = gateInnerPart.get())
        inner->material().SetColor(positive ? GatePositiveColor : GateNegativeColor);
}

void ShooterGateController::IncrementGateAmount(float amount) {
    if (isLockedGate) {
        // The bars count hits, not damage: 3 hits of 5 fill them to 0.6, and from the fifth on
        // they stay full.
        totalShootAmount += 1;
        const float fill = shootAmountToUnlock > 0
                               ? std::clamp(static_cast<float>(totalShootAmount) / shootAmountToUnlock, 0.f, 1.f)
                               : 1.f;
        ForSliders(*this, [fill](rm::Image& image) { image.SetFillAmount(fill); });
    }
    QuorlExtensions::QX_Bounce(transform(), startScale, 0.2f, 1.1f);
    BuffAmount += amount;
    AssignGateText();
}

void ShooterGateController::DeactivateGate(bool shouldShowEffects) {
    if (!Take()) return;
    gameObject().SetActive(false);
    if (shouldShowEffects) QuorlSDK::Quorl::VibrateMedium();
    if (GameController* game = GameController::instance.get()) {
        switch (currentGateBuffType) {
            case GateBuffType::Range: game->UpgradeRange(BuffAmount); break;
            case GateBuffType::FireRate: game->UpgradeFireRate(BuffAmount); break;
            // A shooter gate shows these two but gives nothing for them; the chained gate is
            // where capacity comes from.
            case GateBuffType::Speed:
            case GateBuffType::Capacity: break;
        }
    }
    LeaveGroup();
}

void ShooterGateController::DismissGate() {
    // Shares the Take() check with DeactivateGate, so a gate already taken does not start
    // shrinking.
    if (!Take()) return;
    QuorlExtensions::QX_ScaleToZero(transform(), 0.3f, false, true);
}
