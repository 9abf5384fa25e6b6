#pragma once
// Where a text sits in its box; shared by UI text and 3D text.

namespace rm {

enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
};

}  // namespace rm
