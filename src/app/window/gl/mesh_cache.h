#pragma once
// MeshCache: every mesh the window draws, uploaded once at each level of detail, each in its own
// vertex array: the engine's built-in shapes and the models of ModelLibrary::Shared(), keyed by
// their ModelId. The instanced pass attaches its per-instance buffer to these arrays
// (attributes 3 to 8).

#include "app/window/gl/gl_api.h"

#include <vector>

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

    /// What KIND draws, as the engine's builder or the model library makes it.
    static MeshData Build(MeshKind kind, MeshDetail detail);
    /// Whether KIND has a coarse cut of its own (otherwise its coarse level is its low one).
    static bool HasCoarseCut(MeshKind kind);

    /// Builds and uploads every kind not uploaded yet, models added to the library since the last
    /// call included, and uploads again a model whose builder was replaced since (content read
    /// again); needs a current GL context. Cheap when nothing is new.
    void Upload();
    /// How many kinds are uploaded: the built-in shapes and the models known at the last Upload.
    std::size_t KindCount() const { return meshes_.size() / kLevels; }

    struct Mesh {
        GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
    };
    /// KIND at DETAIL; an empty mesh (nothing to draw) for a kind not uploaded.
    const Mesh& Get(MeshKind kind, MeshDetail detail = MeshDetail::High) const {
        static const Mesh kNone;
        const std::size_t i = Index(kind, detail);
        return kind == MeshKind::None || i >= meshes_.size() ? kNone : meshes_[i];
    }

private:
    static constexpr std::size_t kLevels = kMeshDetailCount;
    static std::size_t Index(MeshKind kind, MeshDetail detail) {
        return static_cast<std::size_t>(kind) * kLevels + static_cast<std::size_t>(detail);
    }
    void UploadOne(std::size_t index);

    std::vector<Mesh> meshes_;
    std::vector<uint32_t> revisions_;  // per kind: the model's revision as uploaded
    uint64_t libraryChanges_ = ~uint64_t{0};
};

}  // namespace rm::app
