#pragma once
// WorldTextPass: text standing in the 3D frame (gate numbers, damage numbers), each a textured
// quad through the camera, tested against the scene's depth but not hiding what is behind it.
// The glyphs come from the same SDL2_ttf textures as the UI's text.

#include <epoxy/gl.h>

#include "app/window/gl/draw_list.h"
#include "app/window/gl/shader_program.h"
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

    /// The world size of a texture WIDTH x HEIGHT pixels for DRAW: lines lineHeight high, made
    /// smaller (never larger) when that would overflow the box.
    static Vec2 QuadSize(const WorldTextDraw& draw, int width, int height);

private:
    ShaderProgram program_;
    GLint mvp_ = -1, color_ = -1, texture_ = -1;
    GLuint vao_ = 0, buffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace rm::app
