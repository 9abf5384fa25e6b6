#pragma once
// KeyInput: one thing the keyboard gives the UI (typed text, a backspace, Submit or Cancel), as
// the window reads it from the desktop and as a recording keeps it for a replay to give again.

#include <optional>
#include <string>

#include "platform/ui/ui_system.h"

namespace rm::app {

struct KeyInput {
    enum class Kind { Text, Backspace, Key };
    Kind kind = Kind::Text;
    std::string text;          // Text: UTF-8, the keyboard layout already applied
    UIKey key = UIKey::Submit;  // Key
    bool operator==(const KeyInput&) const = default;
};

/// Gives INPUT to UI: text and backspaces to the focused input field, keys to whoever polls them.
inline void ApplyKeyInput(UISystem& ui, const KeyInput& input) {
    switch (input.kind) {
        case KeyInput::Kind::Text: ui.TypeText(input.text); break;
        case KeyInput::Kind::Backspace: ui.Backspace(); break;
        case KeyInput::Kind::Key: ui.PressKey(input.key); break;
    }
}

/// "text \"1.5\"", "backspace", "key submit" or "key cancel": INPUT's words in a recording.
std::string KeyInputWords(const KeyInput& input);
/// KeyInputWords' text back to a key input; nullopt for anything else.
std::optional<KeyInput> ReadKeyInputWords(std::string_view words);

}  // namespace rm::app
