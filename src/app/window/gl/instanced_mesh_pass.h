#pragma once
// InstancedMeshPass: draws the frame's meshes with one instanced call per mesh kind and level of
// detail: first what writes depth (opaque meshes, then outline shells), then, after the sky has
// filled what is left, the see-through ones (blended, in list order, without writing depth).
// Lighting: one directional light, a sky / ground ambient and fog toward the horizon.

#include "app/window/gl/gl_api.h"

#include <string>
#include <vector>

#include "app/window/gl/draw_list.h"
#include "app/window/gl/mesh_cache.h"
#include "app/window/gl/shader_program.h"

namespace rm::app {

class InstancedMeshPass {
public:
    InstancedMeshPass() = default;
    ~InstancedMeshPass();
    InstancedMeshPass(const InstancedMeshPass&) = delete;
    InstancedMeshPass& operator=(const InstancedMeshPass&) = delete;

    bool Init(std::string& error);

    /// Round meshes smaller than this on screen (pixels across) are drawn with fewer triangles,
    static constexpr float kLowDetailPixels = 48;
    /// and the ones with a coarse cut (MeshCache::HasCoarseCut) smaller than this with fewer
    /// still: software GL pays for every triangle, and a ball a dozen pixels wide looks as round
    /// with six sides as with 16.
    static constexpr float kCoarseDetailPixels = 12;
    /// The mesh cache's levels: a batch draws MeshCache::Get(kind, level).
    using Level = MeshDetail;
    /// The level a mesh of KIND is drawn at when it is PIXELS across on screen (0 or less:
    /// size unknown, drawn in full).
    static Level LevelFor(MeshKind kind, float pixels);

    /// Sorts LIST's meshes into batches and uploads their instances for this frame.
    void Prepare(const DrawList& list, int screenWidth, int screenHeight);
    /// The prepared opaque meshes and outline shells: everything that writes depth.
    void DrawSolid(const MeshCache& meshes, const DrawList& list, int screenWidth,
                   int screenHeight);
    /// The prepared see-through meshes, blended over what is drawn.
    void DrawSeeThrough(const MeshCache& meshes, const DrawList& list, int screenWidth,
                        int screenHeight);
    /// Instanced draw calls issued since the last Prepare.
    int drawCalls() const { return drawCalls_; }
    /// Triangles those calls drew (instances times their mesh's triangles).
    long triangles() const { return triangles_; }

    struct Instance {
        float model[16];
        float color[4];
        float params[4];  // emissive, soft disc, outline pixels, unused
    };
    struct Batch {
        MeshKind kind;
        Level level;
        bool transparent;
        bool shell;  // outline shells: drawn from inside
        std::size_t first, count;  // into the instance buffer
    };
    /// Orders LIST's meshes into instances grouped by kind and level, opaque batches first, for
    /// a screen SCREEN_HEIGHT pixels high (0: every mesh at high detail); pure CPU.
    static void Sort(const DrawList& list, int screenHeight, std::vector<Instance>& instances,
                     std::vector<Batch>& batches);

private:
    struct Program {
        ShaderProgram shader;
        GLint viewProjection = -1, lightDirection = -1, lightColor = -1, sky = -1, ground = -1,
              screenSize = -1, camera = -1, fog = -1, fogRange = -1;
    };
    void SetUniforms(const Program& p, const DrawList& list, int screenWidth,
                     int screenHeight) const;
    void DrawBatches(const MeshCache& meshes, const DrawList& list, int screenWidth,
                     int screenHeight, bool transparent);

    Program programs_[2];  // plain, outline shells
    // Instances go to one of a few buffers in turn, each kept and grown as needed: a GPU may
    // still be drawing from last frame's, and software GL pays for every fresh allocation.
    static constexpr int kBuffers = 3;
    GLuint instanceBuffers_[kBuffers] = {};
    std::size_t capacities_[kBuffers] = {};
    int buffer_ = 0;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
    long triangles_ = 0;
};

}  // namespace rm::app
