#pragma once
// UiPass: the UI on top of the 3D frame, in screen pixels, painted in the draw list's order.
// Rectangles and text share one shader; consecutive elements with the same texture (the icon
// atlas, which holds a white cell for plain rectangles) go out in one draw call.

#include "app/window/gl/gl_api.h"

#include <vector>

#include "app/window/gl/draw_list.h"
#include "app/window/gl/icon_atlas.h"
#include "app/window/gl/shader_program.h"
#include "app/window/gl/text_textures.h"
#include "app/window/gl/ui_geometry.h"

namespace rm::app {

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Init(std::string& error);
    void Draw(const DrawList& list, TextTextures& text, int screenWidth, int screenHeight);
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void Append(const std::vector<UiVertex>& shape, const Color& c, GLuint texture);
    /// A rectangle with its sprite: an icon kept square, a sliced shape stretched by its middle,
    /// or plain colour.
    void AppendRect(const UiDraw& d);
    void Flush();

    ShaderProgram program_;
    GLint screenSize_ = -1, texture_ = -1;
    GLuint vao_ = 0, buffer_ = 0, atlasTexture_ = 0;
    IconAtlas atlas_{96};
    std::vector<Vertex> vertices_;
    std::vector<UiVertex> shape_;
    GLuint batchTexture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace rm::app
