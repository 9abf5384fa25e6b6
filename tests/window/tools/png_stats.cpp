// png-stats FILE [--shows-game]: prints a PNG's size and how many colours it holds; exits 1 when
// the picture is one flat colour (a window that drew nothing) and 2 when it cannot be read.
// With --shows-game it also checks that the frame is the game and not only a sky: the HUD's
// gold coin in the top right corner, and in the middle of the screen a lit, shaded object (warm,
// saturated pixels whose brightness spans lit and shaded sides; the sky and the pale road are
// neither). Exits 1 with what is missing.
// With --pixel X Y it prints that pixel's colour (X, Y from the top left) as "pixel X,Y: R G B".

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace {

struct Image {
    int w = 0, h = 0;
    const unsigned char* px = nullptr;
    const unsigned char* At(int x, int y) const {
        return px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                     static_cast<std::size_t>(x)) * 4;
    }
};

// The coin's gold: strong red, middling green, little blue.
bool IsGold(const unsigned char* p) {
    return p[0] >= 200 && p[1] >= 140 && p[1] <= 225 && p[2] <= 100 && p[0] - p[2] >= 130;
}

// Warm and saturated: not the blue sky, not the grey-blue road, not white text.
bool IsWarmSaturated(const unsigned char* p) {
    const int r = p[0], g = p[1], b = p[2];
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    return hi - lo >= 80 && b < std::max(r, g);
}

// Both checks; prints each and returns false when either fails.
bool ShowsGame(const Image& im) {
    bool ok = true;
    int gold = 0;
    for (int y = 0; y < im.h * 12 / 100; ++y)
        for (int x = im.w * 55 / 100; x < im.w; ++x) gold += IsGold(im.At(x, y));
    std::printf("coin in the top right corner: %d gold pixels\n", gold);
    if (gold < 300) {
        std::printf("FAILED: no HUD coin in the top right corner\n");
        ok = false;
    }
    std::vector<int> brightness;
    const int x0 = im.w / 4, x1 = im.w * 3 / 4, y0 = im.h * 30 / 100, y1 = im.h * 60 / 100;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const unsigned char* p = im.At(x, y); IsWarmSaturated(p))
                brightness.push_back(std::max({p[0], p[1], p[2]}));
    const std::size_t area = static_cast<std::size_t>((x1 - x0) * (y1 - y0));
    int spread = 0;
    if (!brightness.empty()) {
        std::sort(brightness.begin(), brightness.end());
        spread = brightness[brightness.size() * 95 / 100] - brightness[brightness.size() * 5 / 100];
    }
    std::printf("object in the middle: %zu warm pixels of %zu, brightness spread %d\n",
                brightness.size(), area, spread);
    if (brightness.size() * 50 < area) {
        std::printf("FAILED: nothing but sky and road in the middle of the screen\n");
        ok = false;
    } else if (spread < 50) {
        std::printf("FAILED: the object in the middle is one flat colour (no light and shade)\n");
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const bool game = argc == 3 && std::strcmp(argv[2], "--shows-game") == 0;
    const bool pixel = argc == 5 && std::strcmp(argv[2], "--pixel") == 0;
    if (argc != 2 && !game && !pixel) {
        std::fprintf(stderr, "usage: png-stats FILE [--shows-game | --pixel X Y]\n");
        return 2;
    }
    Image im;
    int n = 0;
    unsigned char* px = stbi_load(argv[1], &im.w, &im.h, &n, 4);
    if (!px) {
        std::fprintf(stderr, "png-stats: %s cannot be read (%s)\n", argv[1], stbi_failure_reason());
        return 2;
    }
    im.px = px;
    if (pixel) {
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        if (x < 0 || y < 0 || x >= im.w || y >= im.h) {
            std::fprintf(stderr, "png-stats: pixel %d,%d is outside the %dx%d picture\n", x, y, im.w, im.h);
            stbi_image_free(px);
            return 2;
        }
        const unsigned char* p = im.At(x, y);
        std::printf("pixel %d,%d: %d %d %d\n", x, y, p[0], p[1], p[2]);
    }
    std::unordered_set<uint32_t> colours;
    const std::size_t count = static_cast<std::size_t>(im.w) * static_cast<std::size_t>(im.h);
    for (std::size_t i = 0; i < count && colours.size() < 100000; ++i)
        colours.insert(static_cast<uint32_t>(px[i * 4]) << 16 |
                       static_cast<uint32_t>(px[i * 4 + 1]) << 8 | px[i * 4 + 2]);
    std::printf("%s: %dx%d, %zu colours\n", argv[1], im.w, im.h, colours.size());
    const bool ok = colours.size() > 1 && (!game || ShowsGame(im));
    stbi_image_free(px);
    return ok ? 0 : 1;
}
