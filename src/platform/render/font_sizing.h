#pragma once
// FontSizing: how big a text is drawn, in points: a fixed size, or with autoSize the largest size
// from fontSizeMin to fontSizeMax at which the text fits its box (the window picks it). UI text
// and text standing in the world both carry one, each with its own defaults.

namespace rm {

class FontSizing {
public:
    FontSizing(float size, float min, float max) : fontSize_(size), fontSizeMin_(min), fontSizeMax_(max) {}

    float fontSize() const { return fontSize_; }
    /// A size below zero is taken as zero.
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 0; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    /// The range autoSize chooses from; the bounds are put in order and kept at zero or above.
    void SetFontSizeRange(float min, float max);

private:
    float fontSize_;
    bool autoSize_ = false;
    float fontSizeMin_;
    float fontSizeMax_;
};

}  // namespace rm
