// railmag-icon: paints the game's menu icon, a red horseshoe magnet with silver poles over a
// rail on a sky-blue rounded square, and writes it as a PNG. The build runs it; the installed
// game and its package carry the picture. "maskable" paints the home-screen form a phone cuts
// to its own shape: the sky to every edge, the picture inside the middle four fifths.

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgba {
    float r, g, b, a;
};

/// A picture painted with soft-edged shapes: each shape gives a coverage from 0 to 1 per pixel,
/// sampled 4 x 4 times, and is laid over what is there.
class Canvas {
public:
    /// ZOOM below 1 draws the picture smaller, about the middle.
    Canvas(int size, float zoom) : size_(size), zoom_(zoom), pixels_(static_cast<std::size_t>(size) * size, {0, 0, 0, 0}) {}

    /// Lays COLOUR over every pixel where INSIDE(x, y) holds, x and y from 0 to 1 (y down).
    template <class Inside>
    void Fill(const Rgba& colour, Inside inside) {
        constexpr int kSamples = 4;
        for (int py = 0; py < size_; ++py)
            for (int px = 0; px < size_; ++px) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const float x = 0.5f + ((px + (sx + 0.5f) / kSamples) / size_ - 0.5f) / zoom_;
                        const float y = 0.5f + ((py + (sy + 0.5f) / kSamples) / size_ - 0.5f) / zoom_;
                        if (inside(x, y)) ++hits;
                    }
                if (hits == 0) continue;
                const float a = colour.a * hits / float(kSamples * kSamples);
                Rgba& d = pixels_[static_cast<std::size_t>(py) * size_ + px];
                const float out = a + d.a * (1 - a);
                auto mix = [&](float s, float t) { return out > 0 ? (s * a + t * d.a * (1 - a)) / out : 0.f; };
                d = {mix(colour.r, d.r), mix(colour.g, d.g), mix(colour.b, d.b), out};
            }
    }

    bool Write(const std::string& path) const {
        std::vector<unsigned char> bytes;
        bytes.reserve(pixels_.size() * 4);
        auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
        for (const Rgba& p : pixels_) {
            bytes.push_back(byte(p.r));
            bytes.push_back(byte(p.g));
            bytes.push_back(byte(p.b));
            bytes.push_back(byte(p.a));
        }
        return stbi_write_png(path.c_str(), size_, size_, 4, bytes.data(), size_ * 4) != 0;
    }

private:
    int size_;
    float zoom_;
    std::vector<Rgba> pixels_;
};

bool gFullBleed = false;  // the maskable form: the square is the whole picture

bool InRoundedSquare(float x, float y, float inset, float radius) {
    if (gFullBleed) return true;
    const float cx = std::clamp(x, inset + radius, 1 - inset - radius);
    const float cy = std::clamp(y, inset + radius, 1 - inset - radius);
    const float dx = x - cx, dy = y - cy;
    return x >= inset && x <= 1 - inset && y >= inset && y <= 1 - inset && dx * dx + dy * dy <= radius * radius;
}

/// The magnet's horseshoe: a half ring opening downwards with two legs, centred on (0.5, CY).
bool InHorseshoe(float x, float y, float cy, float outer, float inner, float legEnd) {
    const float dx = x - 0.5f, dy = y - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (dy <= 0) return r <= outer && r >= inner;
    return y <= legEnd && std::abs(dx) <= outer && std::abs(dx) >= inner;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc == 4 && std::string(argv[3]) == "maskable";
    if (argc != 3 && !maskable) {
        std::fprintf(stderr, "usage: railmag-icon OUT.png SIZE [maskable]\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "railmag-icon: SIZE must be 16 to 1024, not '%s'\n", argv[2]);
        return 2;
    }
    gFullBleed = maskable;
    Canvas c(size, maskable ? 0.8f : 1.f);
    // The sky, lighter at the top, as the game's own sky.
    for (int band = 0; band < 8; ++band) {
        const float t = band / 7.f;
        c.Fill({0.45f + 0.3f * (1 - t), 0.72f + 0.18f * (1 - t), 0.95f, 1}, [band](float x, float y) {
            return (band == 0 || y >= band / 8.f) && InRoundedSquare(x, y, 0.04f, 0.2f);
        });
    }
    // The road and its rail, running away from the viewer.
    c.Fill({0.93f, 0.9f, 0.84f, 1}, [](float x, float y) {
        const float half = 0.05f + 0.4f * (y - 0.55f) / 0.45f;
        return y >= 0.55f && std::abs(x - 0.5f) <= half && InRoundedSquare(x, y, 0.04f, 0.2f);
    });
    c.Fill({0.35f, 0.38f, 0.45f, 1}, [](float x, float y) {
        const float half = 0.004f + 0.03f * (y - 0.55f) / 0.45f;
        return y >= 0.55f && std::abs(x - 0.5f) <= half && InRoundedSquare(x, y, 0.04f, 0.2f);
    });
    // The magnet: a soft shadow, the red horseshoe, then its silver poles.
    c.Fill({0, 0, 0, 0.25f}, [](float x, float y) { return InHorseshoe(x - 0.02f, y - 0.025f, 0.42f, 0.3f, 0.14f, 0.68f); });
    c.Fill({0.86f, 0.16f, 0.18f, 1}, [](float x, float y) { return InHorseshoe(x, y, 0.42f, 0.3f, 0.14f, 0.6f); });
    c.Fill({1, 1, 1, 0.3f}, [](float x, float y) { return InHorseshoe(x, y, 0.42f, 0.27f, 0.22f, 0.58f) && x < 0.5f; });
    c.Fill({0.85f, 0.87f, 0.9f, 1}, [](float x, float y) {
        return y > 0.6f && y <= 0.72f && std::abs(x - 0.5f) <= 0.3f && std::abs(x - 0.5f) >= 0.14f;
    });
    c.Fill({0.55f, 0.58f, 0.63f, 1}, [](float x, float y) {
        return y > 0.69f && y <= 0.72f && std::abs(x - 0.5f) <= 0.3f && std::abs(x - 0.5f) >= 0.14f;
    });
    if (!c.Write(argv[1])) {
        std::fprintf(stderr, "railmag-icon: %s could not be written\n", argv[1]);
        return 1;
    }
    return 0;
}
