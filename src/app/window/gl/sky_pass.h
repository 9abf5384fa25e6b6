#pragma once
// SkyPass: the background behind the 3D frame, a gradient over the view direction's height from
// the horizon colour (where fog ends) up to the sky's top colour. Drawn after the meshes that
// write depth, on the far plane, so it costs only the pixels they leave uncovered.

#include "app/window/gl/gl_api.h"

#include "app/window/gl/draw_list.h"
#include "app/window/gl/shader_program.h"

namespace rm::app {

class SkyPass {
public:
    SkyPass() = default;
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    bool Init(std::string& error);
    void Draw(const DrawList& list);

private:
    ShaderProgram program_;
    GLint inverseViewProjection_ = -1, camera_ = -1, horizon_ = -1, top_ = -1;
    GLuint vao_ = 0;
};

}  // namespace rm::app
