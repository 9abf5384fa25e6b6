#pragma once
// InstancedMeshPass: draws the frame's meshes with one instanced call per mesh kind, opaque ones
// first, then outline shells, then see-through ones (blended, in list order, without writing
// depth). Lighting: one directional light, a sky / ground ambient and fog toward the horizon.

#include <epoxy/gl.h>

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
    /// Round meshes smaller than this on screen (pixels across) are drawn with fewer triangles.
    static constexpr float kLowDetailPixels = 48;

    void Draw(const MeshCache& meshes, const DrawList& list, int screenWidth, int screenHeight);
    /// Instanced draw calls issued by the last Draw.
    int drawCalls() const { return drawCalls_; }

    struct Instance {
        float model[16];
        float color[4];
        float params[4];  // emissive, soft disc, outline pixels, unused
    };
    struct Batch {
        MeshKind kind;
        MeshDetail detail;
        bool transparent;
        bool shell;  // outline shells: drawn from inside
        std::size_t first, count;  // into the instance buffer
    };
    /// Orders LIST's meshes into instances grouped by kind and detail, opaque batches first, for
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

    Program programs_[2];  // plain, outline shells
    GLuint instanceBuffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    int drawCalls_ = 0;
};

}  // namespace rm::app
