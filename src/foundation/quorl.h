#pragma once
// Quorl: the game's one place for haptic feedback. Every request first checks the player's
// vibration setting, then plays a preset feel where the device has presets and a plain buzz
// elsewhere. A repeating variant buzzes once per second until told to stop. It also answers
// whether the pointer is over the UI, so gameplay can ignore taps meant for buttons.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/services/haptics.h"

namespace QuorlSDK {

enum class VibrationState : int { Soft = 0, Medium = 1, Hard = 2 };

class Quorl {
public:
    Quorl() = delete;

    /// Buzz lengths where the device has no presets, in milliseconds.
    static constexpr int kSoftFallbackMs = 50;
    static constexpr int kStrongFallbackMs = 100;
    /// What a plain "vibrate" means on a device without presets.
    static constexpr int kDefaultVibrationMs = 400;

    static void VibrateSoft();
    static void VibrateMedium();
    static void VibrateHard();
    static void VibrateThreeTimes();
    /// Plays TYPE, or the default buzz where presets are missing.
    static void VibrateAType(rm::HapticType type);

    /// Sets the strength and, with RUN, buzzes now and every second until vibrateBool is false;
    /// replaces any repetition already running. The routine runs on the routine host.
    static void VibrationPerSecond(bool run, VibrationState vibrationType = VibrationState::Soft);

    /// Sets who hosts the repeating routine (the game controller, on its creation). The routine
    /// ends with its host, for example when the scene changes.
    static void SetRoutineHost(rm::Behaviour* host);

    /// True when the default pointer (mouse or first touch) is over a UI element.
    static bool IsMouseOnUI();

    /// While true the repeating routine keeps vibrating.
    inline static bool vibrateBool = false;

private:
    static bool VibrationEnabled();
    static rm::Routine RepeatVibration();

    inline static rm::RoutineWait secondForVibration = rm::WaitForSeconds(1.0);
    inline static rm::Ref<rm::Behaviour> routineHost;
    // The routine now running and the host it runs on; a handle is only meaningful while that
    // host lives (it ends with it).
    inline static rm::RoutineHandle vibrationRoutine;
    inline static rm::Ref<rm::Behaviour> vibrationRoutineHost;
    inline static VibrationState currentVibrationType = VibrationState::Soft;
};

}  // namespace QuorlSDK
