#pragma once
// The line-by-line text that recordings are written in: words split on spaces and tabs, blank
// lines and lines starting with '#' skipped, Windows line ends taken, and errors that name the
// file and the line ("input recording 'run.rec' line 7: expected ..., found '...'").

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/float_text.h"

namespace rm::recording_text {

/// WORD read whole as a number (floats must be finite); false when it is anything else.
template <class T>
bool ReadNumber(std::string_view word, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        return TextToFloat(word, out) && std::isfinite(out);
    } else if constexpr (std::is_same_v<T, double>) {
        return TextToDouble(word, out) && std::isfinite(out);
    } else {
        const char* end = word.data() + word.size();
        auto [ptr, ec] = std::from_chars(word.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

/// The shortest text that reads back to exactly V.
std::string FormatNumber(float v);
std::string FormatNumber(double v);

class LineReader {
public:
    /// KIND names the file in errors ("input recording"); TEXT and FILE_NAME must outlive it.
    LineReader(std::string_view text, const std::string& fileName, std::string kind);

    /// The next line that is neither blank nor a comment, split into words; false at the end.
    bool Next(std::vector<std::string_view>& words);
    /// The current line from its word FIRST on, as written (for values with spaces in them).
    std::string_view Rest(const std::vector<std::string_view>& words, std::size_t first) const;
    int lineNumber() const { return lineNumber_; }

    /// "KIND 'FILE' line N: expected EXPECTED, found 'LINE'".
    std::string Error(const std::string& expected) const;
    /// "KIND 'FILE' ends after line N: expected EXPECTED".
    std::string EndError(const std::string& expected) const;

private:
    std::string_view text_;
    const std::string& fileName_;
    std::string kind_;
    std::size_t pos_ = 0;
    int lineNumber_ = 0;
    std::string_view line_;
};

}  // namespace rm::recording_text
