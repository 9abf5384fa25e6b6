#pragma once
// The one log of the engine and the game: information and error lines.
// Lines go to stderr, optionally to a file, and to any capture a test has open.

#include <string>
#include <string_view>
#include <vector>

namespace rm {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    /// Writes one information line.
    static void Info(std::string_view text);
    /// Writes one error line (prefixed "error: " on stderr and in the file).
    static void Error(std::string_view text);

    /// Also appends every line to FILE (created or appended); an empty path stops the file copy.
    static bool SetFile(const std::string& path);
    /// Turns the stderr copy on or off (tests turn it off to keep their output clean).
    static void SetEcho(bool echo);
    static bool Echo();

private:
    static void Write(LogLevel level, std::string_view text);
};

/// Collects every line written while it lives; captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    /// True when some line contains TEXT.
    bool Contains(std::string_view text) const;
    /// Number of error lines captured.
    int ErrorCount() const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* outer_ = nullptr;
};

}  // namespace rm
