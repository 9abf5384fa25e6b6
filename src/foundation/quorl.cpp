/*
 * Sends each vibration request through the player's setting and then to a preset or a timed buzz.
 * The repeating form is a routine steered by shared static state, which it reads again on every
 * round. A routine host must be set before a repetition is asked for.
 */
#include "foundation/quorl.h"

#include "foundation/data.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/prefs/player_prefs.h"

namespace QuorlSDK {

using rm::Haptics;
using rm::HapticType;

// Anything but a stored "Enabled" counts as off, the reverse of the sound setting's rule.
bool Quorl::VibrationEnabled() {
    return rm::PlayerPrefs::GetString(Data::Vibration) == Data::Enabled;
}

namespace {
void PresetOrBuzz(HapticType preset, int fallbackMs) {
    if (Haptics::SupportsPresets())
        Haptics::Play(preset);
    else
        Haptics::Vibrate(fallbackMs);
}
}  // namespace

void Quorl::VibrateSoft() {
    if (VibrationEnabled()) PresetOrBuzz(HapticType::SoftImpact, kSoftFallbackMs);
}

void Quorl::VibrateMedium() {
    if (VibrationEnabled()) PresetOrBuzz(HapticType::MediumImpact, kStrongFallbackMs);
}

void Quorl::VibrateHard() {
    if (VibrationEnabled()) PresetOrBuzz(HapticType::HeavyImpact, kStrongFallbackMs);
}

void Quorl::VibrateThreeTimes() {
    if (VibrationEnabled()) PresetOrBuzz(HapticType::Failure, kStrongFallbackMs);
}

void Quorl::VibrateAType(HapticType type) {
    if (VibrationEnabled()) PresetOrBuzz(type, kDefaultVibrationMs);
}

void Quorl::SetRoutineHost(rm::Behaviour* host) { routineHost = host; }

void Quorl::VibrationPerSecond(bool run, VibrationState vibrationType) {
    vibrateBool = run;
    currentVibrationType = vibrationType;
    // The old routine is stopped on the host that started it, which may differ from the present
    // one, so two loops never buzz together.
    if (vibrationRoutineHost) vibrationRoutineHost->StopRoutine(vibrationRoutine);
    vibrationRoutine = {};
    vibrationRoutineHost.reset();

    rm::Behaviour* host = routineHost.get();
    if (!host) {
        if (run)
            rm::Log::Error("VibrationPerSecond: no routine host; the game controller sets one "
                           "when it is created. No repeating vibration.");
        return;
    }
    // With run false this still starts the routine, which ends at its first test of vibrateBool.
    vibrationRoutine = host->StartRoutine(RepeatVibration());
    if (vibrationRoutine) vibrationRoutineHost = host;
}

bool Quorl::IsMouseOnUI() { return rm::Input::IsPointerOverUI(); }

rm::Routine Quorl::RepeatVibration() {
    while (vibrateBool) {
        // A new strength set here or a cleared vibrateBool takes effect at the next round, up to a
        // second later.
        switch (currentVibrationType) {
            case VibrationState::Soft: VibrateSoft(); break;
            case VibrationState::Medium: VibrateMedium(); break;
            case VibrationState::Hard: VibrateHard(); break;
        }
        co_await rm::RoutineWait(secondForVibration);
    }
}

}  // namespace QuorlSDK
