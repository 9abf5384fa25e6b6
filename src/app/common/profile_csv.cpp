/*
 * Start opens the file and hands it to a ProfileCsv system, which writes the header, then a row
 * whenever the profile reports a frame. The destructor closes the file and leaves any failure in a
 * static flag, which outlives the object. TakeWriteFailure therefore has to be called after the
 * engine is torn down.
 */
#include "app/common/profile_csv.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace rm::app {

std::string ProfileCsvHeader() {
    std::string header = "frame,wall_s";
    for (int i = 0; i < kFramePhaseCount; ++i)
        header += std::string(",") + FramePhaseName(static_cast<FramePhase>(i)) + "_ms";
    return header + ",total_ms";
}

std::string ToProfileCsvLine(const FrameTimes& f) {
    char cell[48];
    std::snprintf(cell, sizeof cell, "%lld,%.6f", static_cast<long long>(f.frame), f.wallSeconds);
    std::string line = cell;
    // Follows the order of f.seconds, which must match the header's phase order. A phase of 0.0025
    // seconds becomes ",2.5000".
    for (double s : f.seconds) {
        std::snprintf(cell, sizeof cell, ",%.4f", s * 1000);
        line += cell;
    }
    std::snprintf(cell, sizeof cell, ",%.4f", f.total() * 1000);
    return line + cell;
}

bool ProfileCsv::Start(Engine& engine, const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "--profile " + path + " cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    engine.AddSystem<ProfileCsv>(engine, path, file);
    return true;
}

ProfileCsv::ProfileCsv(Engine& engine, std::string path, std::FILE* file)
    : profile_(engine.profile()), path_(std::move(path)), file_(file) {
    failed_ = std::fprintf(file_, "%s\n", ProfileCsvHeader().c_str()) < 0;
    profile_.SetEnabled(true);
    rows_ = profile_.onFrame.Subscribe([this](const FrameTimes& f) {
        if (std::fprintf(file_, "%s\n", ToProfileCsvLine(f).c_str()) < 0) failed_ = true;
    });
}

ProfileCsv::~ProfileCsv() {
    // fclose stands first so that it runs even after an earlier failure. Buffered rows may reach
    // the disk only here, so its result counts as well.
    failed_ = std::fclose(file_) != 0 || failed_;
    if (failed_) {
        std::fprintf(stderr, "profile: %s could not be written whole\n", path_.c_str());
        writeFailed_ = true;
    }
}

bool ProfileCsv::TakeWriteFailure() {
    // Reading clears the flag, so one failure is not charged to a later run.
    return std::exchange(writeFailed_, false);
}

}  // namespace rm::app
