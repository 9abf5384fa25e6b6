#pragma once
// SkinnedMeshRenderer: a mesh that bends by weighted blend shapes (the magnet swelling with its
// level). Weights are in percent, 0 to 100 by convention, as the art tools write them.

#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace rm {

class SkinnedMeshRenderer : public Renderer {
    RM_COMPONENT(SkinnedMeshRenderer)
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    const Mesh& mesh() const { return mesh_; }
    void SetMesh(Mesh mesh) { mesh_ = std::move(mesh); }

    /// How many blend shapes the mesh has; weights beyond it are refused.
    int blendShapeCount() const { return int(weights_.size()); }
    /// Declares COUNT blend shapes; existing weights are kept, new ones start at 0.
    void SetBlendShapeCount(int count);
    /// The weight of blend shape INDEX; 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    /// Sets a weight. An index the mesh does not have is logged as an error and ignored.
    void SetBlendShapeWeight(int index, float weight);

private:
    Mesh mesh_;
    std::vector<float> weights_;
};

}  // namespace rm
