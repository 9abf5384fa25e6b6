#pragma once
// GlRenderer: draws a DrawList into the current GL framebuffer: sky, meshes, world text, then
// the UI.

#include <string>

#include "app/window/game_viewport.h"
#include "app/window/gl/draw_list.h"
#include "app/window/gl/instanced_mesh_pass.h"
#include "app/window/gl/mesh_cache.h"
#include "app/window/gl/sky_pass.h"
#include "app/window/gl/text_textures.h"
#include "app/window/gl/ui_pass.h"
#include "app/window/gl/world_text_pass.h"

namespace rm::app {

class GlRenderer {
public:
    /// Builds shaders and meshes and opens the font; needs a current GL 3.3 context.
    bool Init(const std::string& fontPath, std::string& error);
    /// Draws LIST into the game's part of the drawable; DRAWABLEWIDTH wider than it is black.
    void Render(const DrawList& list, const GameViewport& game, int drawableWidth);
    void Render(const DrawList& list, int width, int height) { Render(list, {0, width, height}, width); }
    /// Draw calls of the last frame (meshes and UI).
    int drawCalls() const {
        return meshes_.drawCalls() + worldText_.drawCalls() + ui_.drawCalls() + 1;
    }
    /// Triangles the mesh passes drew in the last frame.
    long meshTriangles() const { return meshes_.triangles(); }
    TextTextures& text() { return text_; }

private:
    MeshCache meshCache_;
    SkyPass sky_;
    InstancedMeshPass meshes_;
    WorldTextPass worldText_;
    UiPass ui_;
    TextTextures text_;
};

}  // namespace rm::app
