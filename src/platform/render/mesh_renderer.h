#pragma once
// MeshRenderer: draws a mesh with its materials (one per sub-mesh; built-in shapes have one).

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace rm {

class MeshRenderer : public Renderer {
    RM_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    const Mesh& mesh() const { return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }
    void SetMesh(MeshKind kind) { mesh_ = Mesh::Of(kind); }

private:
    Mesh mesh_;
};

}  // namespace rm
