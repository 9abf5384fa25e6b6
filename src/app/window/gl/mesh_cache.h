#pragma once
// MeshCache: every mesh the engine's builder makes, uploaded once at each level of detail, each
// in its own vertex array. The instanced pass attaches its per-instance buffer to these arrays
// (attributes 3 to 8).

#include <epoxy/gl.h>

#include <array>

#include "app/window/gl/draw_list.h"
#include "platform/render/mesh_builder.h"

namespace rm::app {

class MeshCache {
public:
    // Vertex attribute locations shared with the mesh shaders.
    static constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kVertexColor = 9;

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// What KIND draws, as the engine's builder makes it.
    static MeshData Build(MeshKind kind, MeshDetail detail);
    /// Whether KIND has a coarse cut of its own (otherwise its coarse level is its low one).
    static bool HasCoarseCut(MeshKind kind);

    /// Builds and uploads every kind; needs a current GL context.
    void Upload();

    struct Mesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
    };
    const Mesh& Get(MeshKind kind, MeshDetail detail = MeshDetail::High) const {
        return meshes_[Index(kind, detail)];
    }

private:
    static constexpr std::size_t kLevels = kMeshDetailCount;
    static std::size_t Index(MeshKind kind, MeshDetail detail) {
        return static_cast<std::size_t>(kind) * kLevels + static_cast<std::size_t>(detail);
    }
    std::array<Mesh, static_cast<std::size_t>(MeshKind::Count) * kLevels> meshes_{};
};

}  // namespace rm::app
