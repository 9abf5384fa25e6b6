#pragma once
// InputField: a one-line text box (the developer page's number fields). Its content type decides
// which characters it takes: a character the type does not allow is refused, whether typed or
// set from code, so the text always parses as its type (or is empty or a lone sign).
//
// A click focuses the field; typed text goes to the focused field through the UI system; focus
// ends with Submit or a press elsewhere, which raises onEndEdit.

#include <string>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"

namespace rm {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Behaviour, public PointerHandler {
    RM_COMPONENT(InputField)
public:
    InputField() = default;
    /// A copy keeps the fields but none of the listeners.
    InputField(const InputField& other);

    const std::string& text() const { return text_; }
    /// Sets the text through the content type's filter (refused characters are dropped).
    void SetText(std::string_view text);

    InputContentType contentType() const { return contentType_; }
    /// Changing the type filters the current text again.
    void SetContentType(InputContentType type);
    /// At most this many characters (code points); 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    /// Shows the text (and is written to on every change); may be null.
    Ref<Text> textComponent;
    /// Enabled exactly while the text is empty; may be null.
    Ref<Text> placeholder;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool isFocused() const { return focused_; }

    /// Whether CH may go at the end of TEXT for content type TYPE.
    static bool Accepts(InputContentType type, std::string_view text, char32_t ch);

    // Editing (the UI system sends the window's keys here while focused).
    /// Appends each character of UTF8 the type allows; returns how many were taken.
    int Type(std::string_view utf8);
    /// Deletes the last character.
    void Backspace();
    void Focus();
    /// Ends editing (Enter, or a press elsewhere): raises onEndEdit with the text.
    void Submit();

    /// Raised after every change of the text.
    Event<const std::string&> onValueChanged;
    /// Raised when editing ends.
    Event<const std::string&> onEndEdit;

    bool IsInteractable() const override { return interactable_ && isActiveAndEnabled(); }
    void OnPointerClick(const PointerEventData&) override { Focus(); }
    void OnEnable() override { ShowText(); }
    void OnDisable() override;

private:
    /// Appends CH if allowed and within the limit.
    bool Append(char32_t ch);
    void Changed();
    void ShowText();
    int length_ = 0;  // code points in text_

    std::string text_;
    InputContentType contentType_ = InputContentType::Standard;
    int characterLimit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
};

}  // namespace rm
