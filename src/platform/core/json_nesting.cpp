/*
 * Scans raw JSON text for brackets without parsing it, and turns the first one past the nesting
 * limit into an offset, then a line and column, then a message. Text within the limit passes
 * through these steps as npos and then as empty strings.
 */
#include "platform/core/json_nesting.h"

#include <algorithm>

namespace rm {

std::size_t JsonTooDeepOffset(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The 256th open bracket is accepted; the 257th is the one reported.
            if (++depth > kMaxJsonNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string JsonTooDeepAt(std::string_view text) {
    const std::size_t at = JsonTooDeepOffset(text);
    if (at == std::string_view::npos) return "";
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    // With the bracket at offset 5 and the last newline before it at 2, the line starts at 3 and
    // the column is 3, counted in bytes from 1.
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

std::string JsonNestingFault(std::string_view text) {
    const std::string at = JsonTooDeepAt(text);
    if (at.empty()) return "";
    return "arrays and objects are nested more than " + std::to_string(kMaxJsonNesting) + " deep (at " + at + ")";
}

}  // namespace rm
