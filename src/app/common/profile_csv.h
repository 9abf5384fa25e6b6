#pragma once
// --profile FILE: every frame's phase times as CSV, one row a frame, for a spreadsheet or a plot.
// The columns: frame, the wall time the frame ended at (seconds since profiling began), the
// milliseconds of each phase (input, fixed, update, routines, tweens, late, draw, swap, end) and
// the frame's total. The writer is one of the engine's systems and closes the file with it.

#include <cstdio>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/frame_profile.h"

namespace rm::app {

/// The CSV's first line.
std::string ProfileCsvHeader();
/// FRAME as one row (no newline).
std::string ToProfileCsvLine(const FrameTimes& frame);

class ProfileCsv : public EngineSystem {
public:
    /// Opens PATH for ENGINE, replacing it, switches the engine's profile on and adds the writer
    /// as a system. False with ERROR when the file cannot be written.
    static bool Start(Engine& engine, const std::string& path, std::string& error);

    ProfileCsv(Engine& engine, std::string path, std::FILE* file);
    /// Closes the file; a write that failed on the way is reported on stderr and remembered.
    ~ProfileCsv() override;
    /// Whether a profile closed since the last call was not written whole (a full disk); clears it.
    static bool TakeWriteFailure();

private:
    FrameProfile& profile_;
    std::string path_;
    std::FILE* file_;
    bool failed_ = false;
    Subscription rows_;  // a row for each frame the profile times
    static inline bool writeFailed_ = false;
};

}  // namespace rm::app
