#include "app/window/gl/gl_renderer.h"

namespace rm::app {

bool GlRenderer::Init(const std::string& fontPath, std::string& error) {
    if (!meshes_.Init(error) || !ui_.Init(error) || !text_.Init(fontPath, error)) return false;
    meshCache_.Upload();
    return true;
}

void GlRenderer::Render(const DrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshes_.Draw(meshCache_, list, height);
    ui_.Draw(list, text_, width, height);
    text_.EndFrame();
}

}  // namespace rm::app
