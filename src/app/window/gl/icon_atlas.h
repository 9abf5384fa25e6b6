#pragma once
// IconAtlas: the UI's sprites drawn by our own code at load: every icon the content names (coin,
// settings, sound on/off, lock, ...) painted from signed-distance shapes into one RGBA picture,
// white on clear so an Image's colour tints it. Rounded panels, buttons, pills and bars are
// stretched by their middle (nine slices) so their corners keep their size. Cell 0 is plain
// white, for rectangles without a sprite, so the whole UI shares one texture. No GL here.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/math.h"

namespace rm::app {

class IconAtlas {
public:
    /// A sprite's place in the atlas.
    struct Cell {
        Vec2 uvLo, uvHi;           // its picture, inside the padding
        bool sliced = false;       // stretched by its middle
        float borderUv = 0;        // sliced: the corners' size in uv units
        float cornerPixels = 0;    // sliced: their size on screen (capped to half the rectangle)
    };

    /// Paints every sprite in cells CELL_SIZE pixels square (at least 16).
    explicit IconAtlas(int cellSize = 128);

    int width() const { return size_; }
    int height() const { return size_; }
    /// RGBA, bottom row first (as GL takes it), straight alpha.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    /// The sprite called NAME; null for a name we have no picture for.
    const Cell* Find(const std::string& name) const;
    const Cell& white() const { return white_; }
    /// Every sprite name painted.
    static const std::vector<std::string>& Names();

    /// The alpha of pixel (X, Y) of NAME's cell, 0..255 (x right, y up); 0 for an unknown name.
    uint8_t AlphaAt(const std::string& name, int x, int y) const;

private:
    int cell_, size_, perRow_;
    std::vector<uint8_t> pixels_;
    std::unordered_map<std::string, Cell> cells_;
    std::unordered_map<std::string, int> slots_;
    Cell white_;
};

}  // namespace rm::app
