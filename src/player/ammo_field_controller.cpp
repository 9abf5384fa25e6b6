/*
 * Counts the field's pieces at the start, hands each one a link back to the field, and rewrites
 * the sign whenever a piece reports itself taken. Start must run before the first report, since it
 * sets both numbers of the fraction.
 */
#include "player/ammo_field_controller.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/render/text_mesh_3d.h"
#include "player/ammo_controller.h"

namespace {
std::string Fraction(int left, int all) { return std::to_string(left) + "/" + std::to_string(all); }
}  // namespace

void AmmoFieldController::Start() {
    // Only direct children count: a piece nested deeper belongs to whatever holds it.
    for (const auto& child : gameObject().children()) {
        if (!child->CompareTag("Ammo")) continue;
        ++ammoCount;
        if (auto* piece = child->GetComponent<AmmoController>()) piece->SetFieldController(this);
    }
    currentAmmoCount = ammoCount;
    if (rm::TextMesh3D* text = levelText.get()) text->SetText("Power " + std::to_string(fieldPower));
    if (rm::TextMesh3D* text = amountText.get()) text->SetText(Fraction(ammoCount, ammoCount));
}

void AmmoFieldController::DecreaseAmmoCount() {
    // Only the left number changes: with 12 pieces, the first one taken makes the sign read 11/12.
    --currentAmmoCount;
    if (rm::TextMesh3D* text = amountText.get()) text->SetText(Fraction(currentAmmoCount, ammoCount));
}
