// GameController: how stored upgrade levels and the level's gains become capacity, range, fire
// rate, bullet speed and pauses, and how XP picks the gun model.

#include <algorithm>
#include <cmath>

#include "flow/game_controller.h"
#include "foundation/data.h"
#include "platform/prefs/player_prefs.h"
#include "player/magnet_controller.h"
#include "player/player_controller.h"
#include "ui/gameplay_panel.h"
#include "ui/panel_manager.h"
#include "ui/start_panel.h"

namespace {
int StoredLevel(const rm::Ref<UpgradeVariable>& upgrade) {
    return upgrade ? Data::StoredLevel(upgrade->LevelKey()) : 1;
}
// The entry for a 1-based LEVEL; a level beyond the list takes its last entry, an empty list 0.
float ValueAtLevel(const rm::Ref<UpgradeVariable>& upgrade, int level) {
    if (!upgrade || upgrade->upgradeValues.empty()) return 0;
    const auto& values = upgrade->upgradeValues;
    return values[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(level - 1, 0)), 0, values.size() - 1)];
}
float Clamped(const std::vector<float>& list, int index) {
    if (list.empty()) return 0;
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}
}  // namespace

void GameController::SetGameVariables() {
    fireRateLevel = StoredLevel(fireRateVariable);
    rangeLevel = StoredLevel(rangeVariable);
    capacityLevel = StoredLevel(capacityVariable);
    isMagnetControlling = true;
    levelEndStarted = false;
    collectedAmmoList.clear();
    CalculateGunIndexAndFillAmount(true);
}

GunProgress GameController::GunIndexAndFill() const {
    const std::vector<float>& r = gunUpgradeRequirements;
    if (r.empty()) return {-1, 0};
    const float v = additionalXP / 5.f + static_cast<float>(capacityLevel - 1);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (v < r[i]) {
            const float fill = i == 0 ? v / r[0] : (v - r[i - 1]) / (r[i] - r[i - 1]);
            return {static_cast<int>(i), fill};
        }
    }
    return {static_cast<int>(r.size()) - 1, 0};
}

void GameController::CalculateGunIndexAndFillAmount(bool gameStartCalculation) {
    const GunProgress progress = GunIndexAndFill();
    if (gameStartCalculation) {
        if (Core::MagnetController* m = magnet.get()) m->SetCurrentMagnet(capacityLevel - 1);
        if (PlayerController* p = player.get()) p->SetCurrentGun(progress.gunIndex);
    } else if (PlayerController* p = player.get()) {
        p->UpgradeGun(progress.gunIndex);
    }
    if (GamePlayPanel* gameplay = PanelManager::GetPanel<GamePlayPanel>()) {
        gameplay->SetXPSlider(progress.fill);
        if (StartPanel* start = PanelManager::GetPanel<StartPanel>()) start->SetXPSlider(progress.fill);
    }
}

void GameController::IncrementXP() {
    additionalXP += 1;
    CalculateGunIndexAndFillAmount(false);
}

bool GameController::IsMagnetFull() const {
    return static_cast<int>(collectedAmmoList.size()) >= GetCurrentCapacity();
}

int GameController::GetCurrentCapacity() const { return capacityLevel + additionalCapacity + 7; }

void GameController::UpgradeCapacity(float capacity) {
    // A gate's amount is whatever float its content holds, raised by every hit: the gain is
    // counted in whole units, and the sum is kept where capacity and damage, which add a stored
    // level to it, still fit an int. A NaN amount gains nothing.
    constexpr double kMaxGain = Data::kMaxStoredLevel;
    const double gain = std::isnan(capacity) ? 0.0 : std::trunc(static_cast<double>(capacity));
    additionalCapacity = static_cast<int>(std::clamp(additionalCapacity + gain, -kMaxGain, kMaxGain));
    if (Core::MagnetController* m = magnet.get()) m->UpdateCapacityText(static_cast<int>(collectedAmmoList.size()));
    if (PlayerController* p = player.get()) p->UpdateCapacityText();
}

void GameController::UpgradeRange(float amount) { additionalRange += amount; }
void GameController::UpgradeFireRate(float amount) { additionalFireRate += amount / 3.f; }

float GameController::GetRange() const {
    return std::min(ValueAtLevel(rangeVariable, rangeLevel) + additionalRange, kMaxRange);
}

float GameController::GetFireRate() const {
    return std::min(ValueAtLevel(fireRateVariable, fireRateLevel) + additionalFireRate, kMaxFireRate);
}

float GameController::GetBulletSpeed() const { return bulletSpeed + splineFollowerSpeed; }

float GameController::GetMagnetWaitTime() const { return Clamped(magnetResetTimes, capacityLevel - 1); }

float GameController::GetLevelEndMagnetInterval() const {
    const int step = static_cast<int>(additionalXP / 7.f) + (capacityLevel + fireRateLevel + rangeLevel - 3) / 2;
    return Clamped(levelEndMagnetIntervals, step);
}

int GameController::GetCapacityLevel() const { return capacityLevel - 1; }
int GameController::GetRangeLevel() const { return rangeLevel - 1; }
int GameController::GetFireRateLevel() const { return fireRateLevel - 1; }
