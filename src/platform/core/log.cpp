/*
 * Sends each log line to stderr, an optional file and every open capture, using one shared state.
 * Captures form a linked list from the innermost outwards, which their constructors and
 * destructors push and pop.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/regular_file.h"

namespace rm {
namespace {

struct LogState {
    bool echo = true;
    std::FILE* file = nullptr;
    LogCapture* capture = nullptr;  // innermost open capture
};

LogState& LogSinks() {
    // Built on first use, so code that logs during static initialisation still finds it ready.
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = LogSinks();
    const char* prefix = level == LogLevel::Error ? "error: " : "";
    if (s.echo) {
        // A string_view need not end in a null character, so the length is passed explicitly.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        // Flushed per line, so that what was logged has left the process's buffer if it crashes
        // next.
        std::fflush(s.file);
    }
    // Walks outwards, so a line written inside nested captures lands in each of them.
    for (LogCapture* c = s.capture; c; c = c->outer_) c->lines_.push_back({level, std::string(text)});
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

bool Log::SetFile(const std::string& path) {
    LogState& s = LogSinks();
    // The old file is closed before the new one is tried, so a failed open leaves the file copy
    // off.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    std::string why;
    s.file = OpenRegularFileForWriting(path, true, why);
    return s.file != nullptr;
}

void Log::SetEcho(bool echo) { LogSinks().echo = echo; }
bool Log::Echo() { return LogSinks().echo; }

// The previous innermost capture is saved in outer_ before this one takes its place.
LogCapture::LogCapture() : outer_(LogSinks().capture) { LogSinks().capture = this; }

LogCapture::~LogCapture() {
    // Captures are scoped, so the innermost one always closes first.
    LogSinks().capture = outer_;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogLine& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (const LogLine& l : lines_) n += l.level == LogLevel::Error;
    return n;
}

}  // namespace rm
