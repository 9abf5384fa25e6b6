/*
 * Draws strings through SDL_ttf into GL textures and caches open fonts, finished textures and
 * fitted sizes. Init must succeed first, because it starts SDL_ttf and sets the paths that Font
 * opens. Get draws and uploads a texture on a miss and stamps it with the frame counter; EndFrame
 * advances that counter and deletes stale textures. FitSize and the em measurements use the same
 * fonts but touch no GL state, while Get, EndFrame and the destructor need the GL context current.
 */
#include "app/window/gl/text_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "app/window/gl/draw_list.h"

namespace rm::app {
namespace {

constexpr int kMinSize = 4, kMaxSize = 512;

// The text comes last, so a slash inside it cannot be mistaken for a separator. Size 32, bold,
// wrap width 200, no line breaks and an alignment of value 1 give "32b/200/1/" and then the text.
std::string Key(const std::string& text, const TextTextures::Style& s) {
    return std::to_string(s.size) + (s.bold ? "b/" : "/") + std::to_string(s.wrapWidth) +
           (s.lineBreaks ? "n/" : "/") +
           std::to_string(static_cast<int>(s.align)) + "/" + text;
}

int WrappedAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

// Fonts have to be closed before TTF_Quit shuts the library down. The flag keeps TTF_Quit from
// running when TTF_Init never succeeded.
TextTextures::~TextTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    if (started_) TTF_Quit();
}

bool TextTextures::Init(const std::string& fontPath, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return false;
    }
    started_ = true;
    regularPath_ = fontPath;
    boldPath_ = fontPath;
    if (auto dot = boldPath_.rfind(".ttf"); dot != std::string::npos)
        boldPath_.insert(dot, "-Bold");
    if (!Font(32, false)) {
        error = "font " + fontPath + " does not open: " + TTF_GetError() +
                " (install fonts-dejavu-core)";
        return false;
    }
    return true;
}

TTF_Font* TextTextures::Font(int size, bool bold) {
    size = std::clamp(size, kMinSize, kMaxSize);
    // The low bit holds the weight: size 32 is 64 for regular and 65 for bold.
    const int key = size * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath_ : regularPath_).c_str(), size);
    // The fallback opens a second handle of the regular file, so the bold style does not spill
    // over to the regular font in the cache.
    if (!font && bold) {
        font = TTF_OpenFont(regularPath_.c_str(), size);
        if (font) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    if (font) fonts_[key] = font;
    return font;
}

// The caller owns the surface and must free it. Null means no font, empty text, or a failed render
// or conversion.
SDL_Surface* TextTextures::Render(const std::string& text, const Style& style) {
    TTF_Font* font = Font(style.size, style.bold);
    if (!font || text.empty()) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = nullptr;
    if (style.wrapWidth > 0 || style.lineBreaks) {
        // The alignment is stored in the font, which texts of other styles share, so it is set
        // again before each wrapped render.
        TTF_SetFontWrappedAlign(font, WrappedAlign(style.align));
        // A wrap length of 0 breaks at the text's newlines only.
        s = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), white,
            static_cast<Uint32>(style.wrapWidth > 0 ? style.wrapWidth : 0));
    } else {
        s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!s) return nullptr;
    SDL_Surface* rgba =
        SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(s);
    return rgba;
}

const TextTextures::Entry* TextTextures::Get(const std::string& text, const Style& style) {
    if (text.empty()) return nullptr;
    const std::string key = Key(text, style);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    SDL_Surface* s = Render(text, style);
    if (!s) return nullptr;
    // GL wants the bottom row first (v up): copy the rows flipped.
    const auto row = static_cast<std::size_t>(s->w) * 4;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(s->h));
    SDL_LockSurface(s);
    const auto* src = static_cast<const unsigned char*>(s->pixels);
    // Surface rows may be padded, so the source steps by pitch and the target by the packed row
    // length. With a height of 3, row 0 lands in row 2.
    for (int y = 0; y < s->h; ++y)
        std::copy_n(src + static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch), row,
                    &pixels[static_cast<std::size_t>(s->h - 1 - y) * row]);
    SDL_UnlockSurface(s);
    Entry e;
    e.width = s->w;
    e.height = s->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(s);
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The texture has no mip levels, and GL's default minifying filter needs them; without this
    // line it would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The map keeps its elements in place when it grows, so the pointer holds until EndFrame
    // erases the entry.
    return &entries_.emplace(key, e).first->second;
}

int TextTextures::FitSize(const std::string& text, Style style, int minSize, int maxSize, int width,
                          int height) {
    if (minSize > maxSize) std::swap(minSize, maxSize);
    minSize = std::clamp(minSize, kMinSize, kMaxSize);
    maxSize = std::clamp(maxSize, minSize, kMaxSize);
    // The caller's size has no bearing on the answer, so it is cleared to keep it from splitting
    // the cache.
    style.size = 0;
    const std::string key = Key(text, style) + "/" + std::to_string(minSize) + "-" +
                            std::to_string(maxSize) + "/" + std::to_string(width) + "x" +
                            std::to_string(height);
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    auto fits = [&](int size) {
        TTF_Font* font = Font(size, style.bold);
        if (!font) return false;
        int w = 0, h = 0;
        if (style.wrapWidth <= 0) {
            if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return false;
        } else {
            // SDL_ttf cannot measure wrapped text: render it on the CPU and look.
            Style probe = style;
            probe.size = size;
            SDL_Surface* s = Render(text, probe);
            if (!s) return false;
            w = s->w;
            h = s->h;
            SDL_FreeSurface(s);
        }
        return w <= width && h <= height;
    };
    // Binary search, which relies on a text that fits at one size also fitting at smaller ones.
    // For 10 to 20 with 13 the largest that fits, it tries 15, 12, 13 and 14. The midpoint rounds
    // up because lo = mid would loop forever on a range such as 10 to 11.
    int lo = minSize, hi = maxSize;  // the answer is in [lo, hi]
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    // The cache only grows with distinct texts; a counter or a timer makes many, so bound it.
    if (fits_.size() > 4096) fits_.clear();
    fits_[key] = lo;
    return lo;
}

// A text 160 pixels wide at size 64 gives 2.5 ems.
float TextTextures::EmWidth(const std::string& text, bool bold) {
    TTF_Font* font = Font(kMeasureSize, bold);
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w) / static_cast<float>(kMeasureSize);
}

float TextTextures::EmLineSkip(bool bold) {
    TTF_Font* font = Font(kMeasureSize, bold);
    if (!font) return 0;
    return static_cast<float>(TTF_FontLineSkip(font)) / static_cast<float>(kMeasureSize);
}

// Call it after the passes have drawn, as it may delete textures they use. An entry last used in
// frame 10 goes when the counter reaches 131, the first age above 120.
void TextTextures::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rm::app
