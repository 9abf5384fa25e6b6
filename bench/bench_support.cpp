/*
 * Answers questions about the machine from environment variables, the file system and the
 * process's CPU clock, keeping no state, so each call looks afresh.
 */
#include "bench_support.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/common/content_location.h"

namespace rm::bench {

namespace fs = std::filesystem;

std::string ContentDir() {
    if (const char* src = std::getenv("RAILMAG_SOURCE_DIR"))
        if (fs::is_directory(fs::path(src) / "content"))
            return (fs::path(src) / "content").string();
    // Then where the game itself looks: share/railmag/content beside bin/, or content/ beside it.
    std::string error;
    const std::string found = app::FindContent(app::ContentCandidates(app::ProgramDir(nullptr)), error);
    // The search's error text is dropped here: when nothing is found the caller gets the relative
    // path "content", and learns of the failure on loading from it.
    return found.empty() ? "content" : found;
}

bool ShaderCacheWarm() {
    const char* home = std::getenv("HOME");
    if (!home) return false;
    std::error_code ec;
    const fs::path cache = fs::path(home) / ".cache" / "mesa_shader_cache";
    return fs::exists(cache, ec) && !fs::is_empty(cache, ec);
}

std::string StoreFolder() {
    std::error_code ec;
    return (fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path())
        .string();
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Whole seconds and nanoseconds are joined, so 2 s and 500,000,000 ns give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace rm::bench
