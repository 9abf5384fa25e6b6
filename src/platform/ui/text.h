#pragma once
// Text: a line or block of text drawn in its rectangle. With autoSize the window picks the
// largest size from fontSizeMin to fontSizeMax at which the text fits the rectangle.

#include <string>

#include "platform/render/text_alignment.h"
#include "platform/ui/graphic.h"

namespace rm {

class Text : public Graphic {
    RM_COMPONENT(Text)
public:
    Text() = default;
    Text(const Text& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 0; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    /// The range autoSize chooses from; the bounds are put in order.
    void SetFontSizeRange(float min, float max);

    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void SetBold(bool on) { bold_ = on; }

private:
    std::string text_;
    float fontSize_ = 36;
    bool autoSize_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    TextAlignment alignment_ = TextAlignment::Center;
    bool bold_ = false;
};

}  // namespace rm
