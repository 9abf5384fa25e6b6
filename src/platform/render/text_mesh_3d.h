#pragma once
// TextMesh3D: text standing in the world (gate labels, block numbers), drawn in a box of
// boxSize world units centred on the object and facing along its forward axis. With autoSize the
// window picks the largest font size from fontSizeMin to fontSizeMax at which the text fits.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"
#include "platform/render/text_alignment.h"

namespace rm {

class TextMesh3D : public Behaviour {
    RM_COMPONENT(TextMesh3D)
public:
    TextMesh3D() = default;
    TextMesh3D(const TextMesh3D& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    /// In points: 10 points make one world unit of line height.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size > 0 ? size : 0; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { autoSize_ = on; }
    float fontSizeMin() const { return fontSizeMin_; }
    float fontSizeMax() const { return fontSizeMax_; }
    /// The range autoSize chooses from; the bounds are put in order.
    void SetFontSizeRange(float min, float max);

    /// The box the text is laid out in, in world units (before the transform's scale).
    Vec2 boxSize() const { return boxSize_; }
    void SetBoxSize(Vec2 size) { boxSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }

private:
    std::string text_;
    Color color_ = Color::White();
    float fontSize_ = 10;
    bool autoSize_ = false;
    float fontSizeMin_ = 2;
    float fontSizeMax_ = 20;
    Vec2 boxSize_{2, 1};
    TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace rm
