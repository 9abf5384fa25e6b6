/*
 * Holds the editing rules of a one-line text box. Text typed or set from code is decoded from
 * UTF-8 one code point at a time and passes through Append, which checks the limit and the content
 * type before encoding it back into text_. Append and Backspace keep length_ in step with text_,
 * and Changed then shows and announces the result. Submit ends the edit, as does disabling a
 * focused field.
 */
#include "platform/ui/input_field.h"

#include "platform/core/game_object.h"

namespace rm {
namespace {

// Decodes one UTF-8 sequence at S[I], advancing I; malformed bytes come back as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // The lead byte keeps its low 5, 4 or 3 bits when one, two or three bytes follow.
    char32_t cp = extra == 0 ? b0 : b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A byte that is no continuation is left unread, so the next call starts on it: E2 41
        // gives U+FFFD and then A.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 0x2) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for instance, becomes E2 82 AC.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace

// focused_ is left out, so a copy made during an edit starts unfocused.
InputField::InputField(const InputField& other)
    : Behaviour(other),
      PointerHandler(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      length_(other.length_),
      text_(other.text_),
      contentType_(other.contentType_),
      characterLimit_(other.characterLimit_),
      interactable_(other.interactable_) {}

bool InputField::Accepts(InputContentType type, std::string_view text, char32_t ch) {
    const bool digit = ch >= '0' && ch <= '9';
    switch (type) {
        case InputContentType::Standard:
            // One line: no control characters (a pasted newline or tab would break the layout).
            return ch >= 0x20 && ch != 0x7F && ch != 0xFFFD;
        case InputContentType::IntegerNumber:
            return digit || (ch == '-' && text.empty());
        case InputContentType::DecimalNumber:
            return digit || (ch == '-' && text.empty()) ||
                   (ch == '.' && text.find('.') == std::string_view::npos);
    }
    return false;
}

bool InputField::Append(char32_t ch) {
    if (characterLimit_ > 0 && length_ >= characterLimit_) return false;
    if (!Accepts(contentType_, text_, ch)) return false;
    AppendUtf8(text_, ch);
    ++length_;
    return true;
}

int InputField::Type(std::string_view utf8) {
    int taken = 0;
    // Each character is judged against the text built so far: typing 1.2.3 into an empty
    // DecimalNumber field with no limit leaves 1.23 and returns 4.
    for (std::size_t i = 0; i < utf8.size();) taken += Append(NextCodePoint(utf8, i));
    if (taken > 0) Changed();
    return taken;
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    text_.clear();
    length_ = 0;
    for (std::size_t i = 0; i < text.size();) Append(NextCodePoint(text, i));
    if (text_ != before)
        Changed();
    else
        ShowText();
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    // SetText clears text_ before reading its argument, so it must be given a copy.
    SetText(std::string(text_));
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    SetText(std::string(text_));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a three-byte character goes whole
    // and counts once in length_.
    std::size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) >> 6) == 0x2) --end;
    text_.erase(end);
    --length_;
    Changed();
}

void InputField::Focus() {
    if (IsInteractable()) focused_ = true;
}

void InputField::Submit() {
    if (!focused_) return;
    // Cleared before the event, so a listener that disables the field does not submit it a second
    // time.
    focused_ = false;
    // A listener may destroy the field or change its text: it hears the text as submitted.
    const std::string text = text_;
    onEndEdit.Raise(text);
}

void InputField::OnDisable() {
    if (focused_) Submit();
}

void InputField::Changed() {
    ShowText();
    const std::string text = text_;
    onValueChanged.Raise(text);
}

void InputField::ShowText() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Text* p = placeholder.get(); p && p->enabled() != text_.empty()) p->SetEnabled(text_.empty());
}

}  // namespace rm
