/*
 * Carries one piece of equipment through dragging, merging and equipping. The level is zero-based
 * in availableVersion but one-based on the label, in comparisons and in PlayerPrefs, so the code
 * adds one when it crosses over. The object's tag decides the kind, and the kind picks the
 * preference key of its equipped level. DropOnSpecialSlot equips a piece, while a merge stores its
 * result in OnMergeStarted and finishes in OnUpgraded. ResetSkin is raised after the preference is
 * written, so a handler that calls EquippedLevel reads the new value.
 */
#include "modes/runner_merge/runner_merge_gate_controller.h"

#include <string>

#include "foundation/data.h"
#include "foundation/quorl.h"
#include "modes/runner_merge/runner_holder_controller.h"
#include "modes/runner_merge/runner_merge_game_manager.h"
#include "platform/prefs/player_prefs.h"
#include "platform/render/text_mesh_3d.h"

using QuorlSDK::Quorl;

const MergeRules& RunnerMergeGateController::Rules() const {
    static const MergeRules rules{kLevelCount, 7.f};
    return rules;
}

void RunnerMergeGateController::ActivateGate(int index) {
    availableVersion = index;
    rm::GameObject& o = gameObject();
    const std::size_t n = o.childCount();
    // The last child is the label and is left as it is. Writing i + 1 < n also keeps an object
    // without children out of the loop, where n - 1 would wrap.
    for (std::size_t i = 0; i + 1 < n; ++i) o.GetChild(i)->SetActive(static_cast<int>(i) == index);
    if (n == 0) return;
    if (rm::GameObject* label = o.GetChild(n - 1); label && label->childCount() > 0)
        if (auto* text = label->GetChild(0)->GetComponent<rm::TextMesh3D>()) text->SetText(std::to_string(index + 1));
}

bool RunnerMergeGateController::IsFirstKind() const { return gameObject().CompareTag(kType1Tag); }

const std::string& RunnerMergeGateController::EquippedKey(ObjectTypes kind) {
    return kind == ObjectTypes::ObjectType1 ? Data::IngameWeapon : Data::IngameMetal;
}

int RunnerMergeGateController::EquippedLevel(ObjectTypes kind) { return rm::PlayerPrefs::GetInt(EquippedKey(kind), 1); }

void RunnerMergeGateController::ResetSkinFunc() {
    rm::PlayerPrefs::SetInt(EquippedKey(Kind()), 1);
    rm::PlayerPrefs::Save();
    ResetSkin.Raise(Kind());
}

rm::Color RunnerMergeGateController::GetColors() const {
    return Level() > EquippedLevel(Kind()) ? rm::Color{0, 1, 0, 0.7f} : rm::Color{1, 0, 0, 0.7f};
}

MergeObject::CurrentStates RunnerMergeGateController::DecideOnSlot(MergeHolder& slot) const {
    if (!slot.IsGridSlot())
        return Level() > EquippedLevel(Kind()) ? CurrentStates::onAvailableSpot : CurrentStates::onNotAvailableSpot;
    return MergeObject::DecideOnSlot(slot);
}

bool RunnerMergeGateController::CanMergeWith(const MergeObject& other) const {
    const auto* piece = dynamic_cast<const RunnerMergeGateController*>(&other);
    return piece && piece->IsFirstKind() == IsFirstKind();
}

bool RunnerMergeGateController::DropOnSpecialSlot(MergeHolder& slot) {
    if (slot.IsGridSlot()) return false;
    // Equipping: the object goes back to its own slot, which becomes the lit slot of its kind.
    auto* own = dynamic_cast<RunnerHolderController*>(LastHolder());
    // Still true when the piece could not go back: the drop was on a special slot, but nothing is
    // equipped or saved.
    if (!BackToLastHolder()) return true;
    if (RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get()) {
        rm::Ref<rm::GameObject>& equipped = IsFirstKind() ? manager->currentObjectType1 : manager->currentObjectType2;
        if (rm::GameObject* previous = equipped.get())
            if (auto* slotOf = previous->GetComponent<RunnerHolderController>()) slotOf->SetBaseHolder(false);
    }
    // This follows the clearing of the previous slot because both can be the same slot, and the
    // reverse order would leave it cleared.
    if (own) own->SetBaseHolder(true, Kind());
    SnapToHolder(0);
    rm::PlayerPrefs::SetInt(EquippedKey(Kind()), Level());
    rm::PlayerPrefs::Save();
    ResetSkin.Raise(Kind());
    Quorl::VibrateHard();
    return true;
}

void RunnerMergeGateController::OnLifted() { Quorl::VibrateSoft(); }

void RunnerMergeGateController::OnMergeStarted(MergeHolder& slot, MergeObject& target) {
    // The merged piece is stored on the target's slot at once (and equipped, on the lit slot), so
    // that a kill while the two fly together loses neither.
    if (auto* holder = dynamic_cast<RunnerHolderController*>(&slot)) {
        holder->StoreLayout(Kind(), target.GetAvailableVersion() + 1);
        if (holder->GetBaseHolder()) {
            // One more than the layout value, since equipped levels start at 1: a level 2 target
            // (version 1) stores layout 2 and equipped level 3. The look waits until OnUpgraded
            // raises ResetSkin.
            rm::PlayerPrefs::SetInt(EquippedKey(Kind()), target.GetAvailableVersion() + 2);
            rm::PlayerPrefs::Save();
        }
    }
    Quorl::VibrateHard();
}

void RunnerMergeGateController::OnRefused() { Quorl::VibrateThreeTimes(); }

void RunnerMergeGateController::OnUpgraded(MergeHolder& slot) {
    auto* holder = dynamic_cast<RunnerHolderController*>(&slot);
    if (!holder || !holder->GetBaseHolder()) return;
    rm::PlayerPrefs::SetInt(EquippedKey(Kind()), Level());
    rm::PlayerPrefs::Save();
    ResetSkin.Raise(Kind());
}
