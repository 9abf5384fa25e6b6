#include "app/window/gl/gl_renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rm::app {
namespace {

// Software GL (Mesa's llvmpipe) allocates and frees its vertex buffers for every instance it
// draws. By default glibc hands the top of the heap back to the system after each large free
// and maps big blocks afresh, so every frame paid again for zeroed pages: about a third of a
// frame of 2,000 meshes. Keeping freed memory for the next frame costs nothing but the peak.
void KeepFreedMemoryForTheNextFrame() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

}  // namespace

bool GlRenderer::Init(const std::string& fontPath, std::string& error) {
    if (!sky_.Init(error) || !meshes_.Init(error) || !worldText_.Init(error) || !ui_.Init(error) ||
        !text_.Init(fontPath, error))
        return false;
    meshCache_.Upload();
    KeepFreedMemoryForTheNextFrame();
    return true;
}

void GlRenderer::Render(const DrawList& list, const GameViewport& game, int drawableWidth) {
    const int width = game.width, height = game.height;
    glDepthMask(GL_TRUE);
    if (game.pillarboxed(drawableWidth)) {
        glViewport(0, 0, drawableWidth, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(game.left, 0, width, height);
    }
    glViewport(game.left, 0, width, height);
    glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    meshCache_.Upload();  // models registered after start-up
    meshes_.Prepare(list, width, height);
    meshes_.DrawSolid(meshCache_, list, width, height);
    // The sky after what writes depth: it then fills only the pixels nothing covers.
    sky_.Draw(list);
    meshes_.DrawSeeThrough(meshCache_, list, width, height);
    worldText_.Draw(list, text_);
    ui_.Draw(list, text_, width, height);
    text_.EndFrame();
}

}  // namespace rm::app
