#pragma once
// Text: a line or block of text drawn in its rectangle. Its size is fixed, or with autoSize the
// largest from fontSizeMin to fontSizeMax at which the text fits the rectangle.

#include <string>

#include "platform/render/font_sizing.h"
#include "platform/render/text_alignment.h"
#include "platform/ui/graphic.h"

namespace rm {

class Text : public Graphic, public FontSizing {
    RM_COMPONENT(Text)
public:
    Text() : FontSizing(36, 18, 72) {}
    Text(const Text& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void SetBold(bool on) { bold_ = on; }

private:
    std::string text_;
    TextAlignment alignment_ = TextAlignment::Center;
    bool bold_ = false;
};

}  // namespace rm
