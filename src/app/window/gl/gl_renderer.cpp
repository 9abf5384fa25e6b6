#include "app/window/gl/gl_renderer.h"

namespace rm::app {

bool GlRenderer::Init(const std::string& fontPath, std::string& error) {
    if (!sky_.Init(error) || !meshes_.Init(error) || !worldText_.Init(error) || !ui_.Init(error) ||
        !text_.Init(fontPath, error))
        return false;
    meshCache_.Upload();
    return true;
}

void GlRenderer::Render(const DrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sky_.Draw(list);
    meshes_.Draw(meshCache_, list, width, height);
    worldText_.Draw(list, text_);
    ui_.Draw(list, text_, width, height);
    text_.EndFrame();
}

}  // namespace rm::app
