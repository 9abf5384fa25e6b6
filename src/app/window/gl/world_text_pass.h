#pragma once
// WorldTextPass: text standing in the 3D frame (gate numbers, damage numbers), each a textured
// quad through the camera, tested against the scene's depth but not hiding what is behind it.
// The glyphs come from the same SDL2_ttf textures as the UI's text; the lines are broken between
// words by FitText, never inside one, and the text is kept inside its box. Light text casts a
// soft dark drop shadow.

#include "app/window/gl/gl_api.h"

#include <string>
#include <unordered_map>

#include "app/window/gl/draw_list.h"
#include "app/window/gl/shader_program.h"
#include "app/window/gl/text_fit.h"
#include "app/window/gl/text_textures.h"

namespace rm::app {

class WorldTextPass {
public:
    /// Pixels per line the glyphs are drawn at: sharp up close on a phone-sized screen.
    static constexpr int kRasterSize = 64;

    WorldTextPass() = default;
    ~WorldTextPass();
    WorldTextPass(const WorldTextPass&) = delete;
    WorldTextPass& operator=(const WorldTextPass&) = delete;

    bool Init(std::string& error);
    void Draw(const DrawList& list, TextTextures& text);
    int drawCalls() const { return drawCalls_; }

    /// Light text gets a dark drop shadow, so it reads over the pale road and sky.
    static bool CastsShadow(const Color& color);
    /// The drop shadow's offset as a share of the line height, and its opacity.
    static constexpr float kShadowOffset = 0.06f, kShadowAlpha = 0.55f;

    /// The world size of a texture WIDTH x HEIGHT pixels, drawn at kRasterSize, of DRAW's text
    /// laid out as FIT; made smaller (never larger) should the glyphs still overflow the box.
    static Vec2 QuadSize(const WorldTextDraw& draw, const TextFit& fit, int width, int height);

private:
    /// DRAW's layout, remembered per text, box and size range.
    const TextFit& Fit(const WorldTextDraw& draw, TextTextures& text);
    std::unordered_map<std::string, TextFit> fits_;
    std::string joined_;
    ShaderProgram program_;
    GLint mvp_ = -1, color_ = -1, texture_ = -1;
    GLuint vao_ = 0, buffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace rm::app
