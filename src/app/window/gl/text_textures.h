#pragma once
// TextTextures: UI text rendered by SDL2_ttf into GL textures, kept while they are in use. Text
// is rasterised white; the UI pass tints it with the text's colour, so a colour tween costs
// nothing here. A texture not asked for during kKeepFrames frames is released.

#include "app/window/gl/gl_api.h"

#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace rm::app {

enum class TextAlign;

class TextTextures {
public:
    static constexpr int kKeepFrames = 120;
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    TextTextures() = default;
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    /// Starts SDL_ttf and checks that FONT_PATH opens; false with ERROR naming the file. The bold
    /// face is FONT_PATH with "-Bold" before ".ttf" (the regular face made bold when missing).
    bool Init(const std::string& fontPath, std::string& error);

    struct Style {
        int size = 32;  // pixels
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0: one line
        // With no wrapWidth, the text's own newlines break it into lines and nothing else does.
        bool lineBreaks = false;
        TextAlign align{};  // of wrapped lines
        bool operator==(const Style&) const = default;
    };
    struct Entry {
        GLuint texture = 0;
        int width = 0, height = 0;  // pixels
        int lastUsed = 0;
    };
    /// The texture of TEXT in STYLE. Null for empty text or when the font cannot render it.
    const Entry* Get(const std::string& text, const Style& style);
    /// The largest size from MIN_SIZE to MAX_SIZE at which TEXT in STYLE fits WIDTH x HEIGHT
    /// pixels (MIN_SIZE when none does). Remembered per text and box.
    int FitSize(const std::string& text, Style style, int minSize, int maxSize, int width,
                int height);
    /// The width of TEXT on one line in ems (its width at a font size of 1) and the distance from
    /// one line to the next, in ems, measured at kMeasureSize. 0 when the font cannot measure it.
    float EmWidth(const std::string& text, bool bold);
    float EmLineSkip(bool bold);
    static constexpr int kMeasureSize = 64;
    /// Ends a frame: releases what was not used lately.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    TTF_Font* Font(int size, bool bold);
    SDL_Surface* Render(const std::string& text, const Style& style);
    std::string regularPath_, boldPath_;
    bool started_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;  // size * 2 + bold
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, int> fits_;
    int frame_ = 0;
};

}  // namespace rm::app
