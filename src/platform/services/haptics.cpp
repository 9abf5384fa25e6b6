/*
 * Keeps one process-wide vibration back end and forwards the static facade calls to it. Until
 * another is installed, that back end is a recorder, which turns each preset or buzz into a record
 * in a bounded queue and optionally a log line. The static accessors go through the same shared
 * pointer, so replacing it redirects later calls at once.
 */
#include "platform/services/haptics.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"

namespace rm {
namespace {

std::shared_ptr<HapticsBackend>& Current() {
    static std::shared_ptr<HapticsBackend> backend = std::make_shared<DesktopHaptics>();
    return backend;
}

}  // namespace

const char* HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Selection: return "Selection";
        case HapticType::Success: return "Success";
        case HapticType::Warning: return "Warning";
        case HapticType::Failure: return "Failure";
        case HapticType::LightImpact: return "LightImpact";
        case HapticType::MediumImpact: return "MediumImpact";
        case HapticType::HeavyImpact: return "HeavyImpact";
        case HapticType::RigidImpact: return "RigidImpact";
        case HapticType::SoftImpact: return "SoftImpact";
    }
    return "Unknown";
}

void DesktopHaptics::Play(HapticType type) {
    if (logging_) Log::Info(std::string("haptic: ") + HapticTypeName(type));
    Add({HapticRecord::Kind::Preset, type, 0});
}

void DesktopHaptics::Vibrate(int milliseconds) {
    milliseconds = std::max(0, milliseconds);
    if (logging_) Log::Info("haptic: vibrate " + std::to_string(milliseconds) + " ms");
    // The preset here is only filler: a reader must check the kind before using it.
    Add({HapticRecord::Kind::Vibrate, HapticType::Selection, milliseconds});
}

void DesktopHaptics::Add(const HapticRecord& record) {
    // Dropping the oldest first caps the queue: with 256 held, the 257th call evicts the first.
    if (records_.size() >= kMaxRecords) records_.pop_front();
    records_.push_back(record);
}

void Haptics::SetBackend(std::shared_ptr<HapticsBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<DesktopHaptics>();
}

HapticsBackend& Haptics::Backend() { return *Current(); }
DesktopHaptics* Haptics::Desktop() { return dynamic_cast<DesktopHaptics*>(Current().get()); }

void Haptics::Initialize() { Current()->Initialize(); }
bool Haptics::SupportsPresets() { return Current()->SupportsPresets(); }
void Haptics::Play(HapticType type) { Current()->Play(type); }
// Clamped here too, so a replacement back end gets no negative duration through the facade.
void Haptics::Vibrate(int milliseconds) { Current()->Vibrate(std::max(0, milliseconds)); }

}  // namespace rm
