#include "platform/input/recording_text.h"

namespace rm::recording_text {

namespace {

// No line of a recording has this many words; past it the rest of the line is one more word, so
// a line of noise costs no more than a short one and still reads as wrong.
constexpr std::size_t kMaxWords = 16;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i < line.size() && words.size() == kMaxWords) {
            words.push_back(line.substr(i));
            break;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}


// Shown lines are cut short and kept to printable ASCII, so noise cannot garble the message.
std::string Shown(std::string_view line) {
    std::string shown;
    for (char c : line.substr(0, 60)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte >= 0x7f ? '?' : c;
    }
    return shown;
}

}  // namespace

std::string FormatNumber(float v) { return FloatToText(v); }
std::string FormatNumber(double v) { return DoubleToText(v); }

LineReader::LineReader(std::string_view text, const std::string& fileName, std::string kind)
    : text_(text), fileName_(fileName), kind_(std::move(kind)) {}

bool LineReader::Next(std::vector<std::string_view>& words) {
    while (pos_ < text_.size()) {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNumber_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line_ = line;
        words = Words(line);
        if (words.empty() || words[0].front() == '#') continue;
        return true;
    }
    return false;
}

std::string_view LineReader::Rest(const std::vector<std::string_view>& words, std::size_t first) const {
    if (first >= words.size()) return {};
    const std::size_t start = static_cast<std::size_t>(words[first].data() - line_.data());
    return line_.substr(start);
}

std::string LineReader::Error(const std::string& expected) const {
    return kind_ + " '" + fileName_ + "' line " + std::to_string(lineNumber_) + ": expected " + expected +
           ", found '" + Shown(line_) + "'";
}

std::string LineReader::EndError(const std::string& expected) const {
    return kind_ + " '" + fileName_ + "' ends after line " + std::to_string(lineNumber_) + ": expected " +
           expected;
}

}  // namespace rm::recording_text
