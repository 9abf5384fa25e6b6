#pragma once
// TextMesh3D: text standing in the world (gate labels, block numbers), drawn in a box of
// boxSize world units centred on the object and facing along its forward axis. Its size (in
// points: 10 points make one world unit of line height) is fixed, or with autoSize the largest
// from fontSizeMin to fontSizeMax at which the text fits the box.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/math/math.h"
#include "platform/render/font_sizing.h"
#include "platform/render/text_alignment.h"

namespace rm {

class TextMesh3D : public Behaviour, public FontSizing {
    RM_COMPONENT(TextMesh3D)
public:
    TextMesh3D() : FontSizing(10, 2, 20) {}
    TextMesh3D(const TextMesh3D& other) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    /// The box the text is laid out in, in world units (before the transform's scale).
    Vec2 boxSize() const { return boxSize_; }
    void SetBoxSize(Vec2 size) { boxSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }

private:
    std::string text_;
    Color color_ = Color::White();
    Vec2 boxSize_{2, 1};
    TextAlignment alignment_ = TextAlignment::Center;
};

}  // namespace rm
