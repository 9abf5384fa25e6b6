/*
 * Keeps a slot's piece, equipped flag and light in step with the stored preferences. Start
 * rebuilds the piece from the vector under the slot's name, checking kind and level before
 * creating anything, and SetCurrentObject writes that vector again on each change. The equipped
 * flag has its own key; reading it through GetBaseHolder also switches the light. The manager must
 * be registered before Start, since it creates the pieces and records which slot is equipped for
 * each kind.
 */
#include "modes/runner_merge/runner_holder_controller.h"

#include <cctype>
#include <cmath>
#include <string>

#include "foundation/data.h"
#include "modes/runner_merge/runner_merge_game_manager.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/prefs_extensions.h"

using rm::PlayerPrefs;
using rm::PrefsExtensions;

namespace {

// Only writes the log line; clearing the bad entry is left to the caller.
void Dropped(const std::string& slot, const std::string& key, const std::string& why) {
    rm::Log::Error("Runner merge: dropped the stored entry of slot \"" + slot + "\" (key \"" + key + "\"): " + why + ".");
}

}  // namespace

void RunnerHolderController::Awake() {
    // Only the equip slot writes the first equipment, and only once: the saved flag keeps later
    // launches from putting both levels back to 1.
    if (IsGridSlot() || PlayerPrefs::GetInt(Data::IngameObjectSaved, 0) != 0) return;
    PlayerPrefs::SetInt(Data::IngameWeapon, 1);
    PlayerPrefs::SetInt(Data::IngameMetal, 1);
    PlayerPrefs::SetInt(Data::IngameObjectSaved, 1);
    PlayerPrefs::Save();
}

void RunnerHolderController::Start() { RestoreLayout(); }

int RunnerHolderController::LightNumber() const {
    const std::string& name = gameObject().name();
    // The cast matters because isdigit is undefined for negative char values, which non-ASCII
    // names can give.
    if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])))
        return 0;
    // A name beginning with "07" gives 7. One beginning with "00" gives 0, which callers treat as
    // no number.
    return (name[0] - '0') * 10 + (name[1] - '0');
}

void RunnerHolderController::RestoreLayout() {
    const std::string& key = gameObject().name();
    const rm::Vec2 stored = PrefsExtensions::GetVector2(key, {0, 0});
    // A near-zero vector is an empty slot. A valid entry has both parts at least 1, so its squared
    // length is 2 or more and cannot be mistaken for one.
    if (stored.x * stored.x + stored.y * stored.y < 1e-10f) return;
    const int kind = static_cast<int>(std::trunc(stored.x));
    const int level = static_cast<int>(std::trunc(stored.y));
    if (!IsGridSlot()) {
        Dropped(key, key, "the equip slot keeps no piece");
        PrefsExtensions::SetVector2(key, {0, 0});
        return;
    }
    if (kind != 1 && kind != 2) {
        Dropped(key, key, "kind " + std::to_string(kind) + " is not 1 or 2");
        PrefsExtensions::SetVector2(key, {0, 0});
        return;
    }
    if (level < 1 || level > RunnerMergeGateController::kLevelCount) {
        Dropped(key, key, "level " + std::to_string(level) + " is not within 1 to 6");
        PrefsExtensions::SetVector2(key, {0, 0});
        return;
    }
    RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    rm::GameObject* object =
        manager ? manager->CreatedObject(kind == 1 ? "ObjectType1" : "ObjectType2", level, transform().position()) : nullptr;
    if (!object) {
        Dropped(key, key, "no template of that kind to rebuild it from");
        return;
    }
    object->transform().SetLocalScale(rm::Vec3(0));
    if (auto* piece = object->GetComponent<RunnerMergeGateController>()) piece->GatePlaced(&gameObject());
    // GetBaseHolder stands first in the test because it must run for its side effect, setting the
    // light, as well as for its answer.
    if (GetBaseHolder() && manager) {
        const bool first = object->CompareTag(RunnerMergeGateController::kType1Tag);
        (first ? manager->currentObjectType1 : manager->currentObjectType2) = &gameObject();
    }
}

rm::GameObject* RunnerHolderController::IsHolderSelectable() {
    // An equipped piece is not lifted. Asking through GetBaseHolder also brings the light in line
    // with the stored flag.
    if (!currentGate || gameObject().childCount() != 1 || GetBaseHolder()) return nullptr;
    return MergeHolder::IsHolderSelectable();
}

void RunnerHolderController::SetCurrentObject(rm::GameObject* object) {
    // The base slot takes the change first, then the stored vector follows it; null, or an object
    // without the piece component, is stored as empty.
    MergeHolder::SetCurrentObject(object);
    const auto* piece = object ? object->GetComponent<RunnerMergeGateController>() : nullptr;
    if (piece) StoreLayout(piece->IsFirstKind() ? ObjectTypes::ObjectType1 : ObjectTypes::ObjectType2, piece->availableVersion);
    else {
        PrefsExtensions::SetVector2(gameObject().name(), {0, 0});
        PlayerPrefs::Save();
    }
}

void RunnerHolderController::StoreLayout(ObjectTypes kind, int levelIndex) const {
    // Both parts are stored one higher than their index: the first kind at index 2 becomes (1, 3),
    // and on restoring, CreatedObject takes the 1 off the level again.
    PrefsExtensions::SetVector2(gameObject().name(),
                                {static_cast<float>(static_cast<int>(kind) + 1), static_cast<float>(levelIndex + 1)});
    PlayerPrefs::Save();
}

bool RunnerHolderController::GetBaseHolder() {
    const std::string key = EquippedFlagKey();
    const bool on = PlayerPrefs::GetInt(key, 0) == 1;
    // A set flag needs a light number; without one the key is deleted, so the error is logged once
    // and not at every later call.
    if (on && LightNumber() == 0) {
        Dropped(gameObject().name(), key, "the slot's name does not begin with two digits");
        PlayerPrefs::DeleteKey(key);
        return false;
    }
    SwitchLight(on);
    return on;
}

void RunnerHolderController::SetBaseHolder(bool on, ObjectTypes kind) {
    PlayerPrefs::SetInt(EquippedFlagKey(), on ? 1 : 0);
    PlayerPrefs::Save();
    SwitchLight(on);
    // Switching off leaves the manager's records alone; Back2theArea clears them itself.
    if (!on) return;
    if (RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get())
        (kind == ObjectTypes::ObjectType1 ? manager->currentObjectType1 : manager->currentObjectType2) = &gameObject();
}

void RunnerHolderController::Back2theArea() {
    rm::GameObject* object = currentGate ? currentGate.get() : tempRemovedGate.get();
    auto* piece = object ? object->GetComponent<RunnerMergeGateController>() : nullptr;
    SetBaseHolder(false);
    if (RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get()) {
        // A record is cleared only if it points to this slot, so the equipped slot of the other
        // kind keeps its place.
        if (manager->currentObjectType1.get() == &gameObject()) manager->currentObjectType1 = nullptr;
        if (manager->currentObjectType2.get() == &gameObject()) manager->currentObjectType2 = nullptr;
    }
    if (piece) piece->ResetSkinFunc();
}

void RunnerHolderController::SwitchLight(bool on) {
    const int n = LightNumber();
    RunnerMergeGameManager* manager = RunnerMergeGameManager::instance.get();
    rm::GameObject* grid = manager ? manager->Grid.get() : nullptr;
    // Numbers start at 1 and children at 0, so number 7 switches child 6. Number 0 must stop here,
    // or n - 1 would wrap to a huge index.
    if (n == 0 || !grid) return;
    if (rm::GameObject* light = grid->GetChild(static_cast<std::size_t>(n - 1))) light->SetActive(on);
}
