#pragma once
// Haptics: the phone's vibration, as the game asks for it: a preset feel (a tap for a button,
// a thud for a hit) or a plain buzz of some milliseconds. The facade forwards to a replaceable
// back end; on the desktop that back end only records what was asked, so tests and the
// developer page can see the feedback a player would have felt.

#include <cstddef>
#include <deque>
#include <memory>

namespace rm {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The preset's name as written in code ("MediumImpact"); valid for the whole run.
const char* HapticTypeName(HapticType type);

/// What a platform's vibration API must offer.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Initialize() = 0;
    /// True when the platform plays preset feels (otherwise callers fall back to Vibrate).
    virtual bool SupportsPresets() const = 0;
    virtual void Play(HapticType type) = 0;
    /// Buzzes for MILLISECONDS (negative is taken as 0).
    virtual void Vibrate(int milliseconds) = 0;
};

/// One call the desktop back end received.
struct HapticRecord {
    enum class Kind { Preset, Vibrate };
    Kind kind = Kind::Preset;
    HapticType type = HapticType::Selection;  // for Kind::Preset
    int milliseconds = 0;                     // for Kind::Vibrate
    bool operator==(const HapticRecord&) const = default;
};

/// The desktop back end: no motor, so it keeps the latest calls (kMaxRecords) and, when asked,
/// logs each as "haptic: MediumImpact" or "haptic: vibrate 40 ms".
class DesktopHaptics : public HapticsBackend {
public:
    static constexpr std::size_t kMaxRecords = 256;  // a long session must not grow without end

    void Initialize() override { initialized_ = true; }
    bool SupportsPresets() const override { return true; }
    void Play(HapticType type) override;
    void Vibrate(int milliseconds) override;

    bool Initialized() const { return initialized_; }
    /// The calls received, oldest first.
    const std::deque<HapticRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    /// Turns the log line per call on or off (off at start).
    void SetLogging(bool logging) { logging_ = logging; }

private:
    void Add(const HapticRecord& record);

    std::deque<HapticRecord> records_;
    bool initialized_ = false;
    bool logging_ = false;
};

class Haptics {
public:
    /// Replaces the back end; null restores a fresh desktop one.
    static void SetBackend(std::shared_ptr<HapticsBackend> backend);
    /// The back end in use; never null, valid until the next SetBackend.
    static HapticsBackend& Backend();
    /// The back end when it is the desktop one (to read its records), else null; valid until
    /// the next SetBackend.
    static DesktopHaptics* Desktop();

    static void Initialize();
    static bool SupportsPresets();
    static void Play(HapticType type);
    /// Buzzes for MILLISECONDS (negative is taken as 0).
    static void Vibrate(int milliseconds);
};

}  // namespace rm
