/*
 * Keeps one flat array of meshes, a run of detail levels for each kind, in step with the model
 * library. Upload compares the library's change count and each kind's revision with those it last
 * saw and passes the stale slots to UploadOne, which gets the geometry from Build and fills that
 * slot's GL buffers.
 */
#include "app/window/gl/mesh_cache.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/model_library.h"

namespace rm::app {

// The window's kinds start with the engine's built-in shapes, in the same order.
static_assert(static_cast<int>(MeshKind::Quad) == static_cast<int>(rm::MeshKind::Quad) &&
              static_cast<int>(MeshKind::FirstModel) == static_cast<int>(rm::MeshKind::Named));
// Meshes are kept level by level under each kind, indexed by the level's value.
static_assert(static_cast<int>(MeshDetail::Coarse) == kMeshDetailCount - 1);

MeshCache::~MeshCache() {
    for (Mesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vertexBuffer) glDeleteBuffers(1, &m.vertexBuffer);
        if (m.indexBuffer) glDeleteBuffers(1, &m.indexBuffer);
    }
}

MeshData MeshCache::Build(MeshKind kind, MeshDetail detail) {
    if (kind == MeshKind::None) return {};
    // A kind without a model id falls through to the built-in shapes, where the cast relies on
    // both enums sharing their order.
    if (const ModelId model = MeshKindModel(kind)) return ModelLibrary::Shared().Get(model, detail);
    return BuildPrimitive(static_cast<rm::MeshKind>(kind), detail);
}

bool MeshCache::HasCoarseCut(MeshKind kind) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < static_cast<int>(MeshKind::FirstModel) &&
           rm::HasCoarseCut(static_cast<rm::MeshKind>(k));
}

void MeshCache::Upload() {
    const ModelLibrary& models = ModelLibrary::Shared();
    if (models.changes() == libraryChanges_) return;
    libraryChanges_ = models.changes();
    const std::size_t kinds = static_cast<std::size_t>(MeshKind::FirstModel) + models.Count();
    // Taken before the resize: new kinds start with revision 0, so only this count tells them from
    // uploaded kinds whose revision is 0.
    const std::size_t known = meshes_.size() / kLevels;
    // Never shrinks, so no slot is dropped with its GL names still in it.
    meshes_.resize(std::max(meshes_.size(), kinds * kLevels));
    revisions_.resize(meshes_.size() / kLevels, 0);
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        const uint32_t revision = models.Revision(MeshKindModel(static_cast<MeshKind>(kind)));
        if (kind < known && revision == revisions_[kind]) continue;
        revisions_[kind] = revision;
        // A kind's levels go up together; with three levels, kind 5 fills slots 15 to 17.
        for (std::size_t level = 0; level < kLevels; ++level) UploadOne(kind * kLevels + level);
    }
    glBindVertexArray(0);
}

void MeshCache::UploadOne(std::size_t k) {
    using Vertex = MeshData::Vertex;
    const MeshData g = Build(static_cast<MeshKind>(k / kLevels), static_cast<MeshDetail>(k % kLevels));
    Mesh& m = meshes_[k];
    const bool fresh = m.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vertexBuffer);
        glGenBuffers(1, &m.indexBuffer);
    }
    // The vertex array must be bound first, since it records the index buffer bound below.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(Vertex)),
                 g.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(g.indices.size() * sizeof(uint32_t)), g.indices.data(),
                 GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(g.indices.size());
    // A repeated upload refills the same buffers, so the attribute pointers already recorded in
    // the vertex array still hold.
    if (!fresh) return;
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 3, offsetof(Vertex, position));
    attribute(kNormal, 3, offsetof(Vertex, normal));
    attribute(kUv, 2, offsetof(Vertex, uv));
    attribute(kVertexColor, 4, offsetof(Vertex, color));
}

}  // namespace rm::app
