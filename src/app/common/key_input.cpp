/*
 * Converts a key input to words and back; the two functions must change together, or recordings
 * stop replaying.
 */
#include "app/common/key_input.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_nesting.h"

namespace rm::app {

std::string KeyInputWords(const KeyInput& input) {
    switch (input.kind) {
        case KeyInput::Kind::Text:
            // JSON quoting escapes quotes and newlines, keeping the text on one line. Invalid
            // UTF-8 becomes replacement characters instead of throwing, so such text does not read
            // back identically.
            return "text " + nlohmann::json(input.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        case KeyInput::Kind::Backspace: return "backspace";
        case KeyInput::Kind::Key: return input.key == UIKey::Submit ? "key submit" : "key cancel";
    }
    return "";
}

std::optional<KeyInput> ReadKeyInputWords(std::string_view words) {
    KeyInput input;
    if (words == "backspace") {
        input.kind = KeyInput::Kind::Backspace;
        return input;
    }
    if (words == "key submit" || words == "key cancel") {
        input.kind = KeyInput::Kind::Key;
        input.key = words == "key submit" ? UIKey::Submit : UIKey::Cancel;
        return input;
    }
    // The prefix test must come first: substr(5) throws on fewer than five characters, while
    // substr(0, 5) just returns what is there.
    if (words.substr(0, 5) != "text " || !JsonTooDeepAt(words.substr(5)).empty()) return std::nullopt;
    const nlohmann::json text = nlohmann::json::parse(words.substr(5), nullptr, false);
    if (text.is_discarded() || !text.is_string()) return std::nullopt;
    input.text = text.get<std::string>();
    return input;
}

}  // namespace rm::app
