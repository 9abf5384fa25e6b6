/*
 * Stores blend shape weights in a vector whose length is the declared count, so both accessors
 * check an index against that length.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace rm {

void SkinnedMeshRenderer::SetBlendShapeCount(int count) {
    // A negative count becomes 0, and shrinking drops the weights at the end.
    weights_.resize(count > 0 ? std::size_t(count) : 0, 0.f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < blendShapeCount() ? weights_[std::size_t(index)] : 0.f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        // gameObject() is asked for a name only when attached; otherwise the message shows "?".
        Log::Error("SkinnedMeshRenderer on '" + (IsAttached() ? gameObject().name() : std::string("?")) +
                   "': no blend shape " + std::to_string(index) + " (it has " +
                   std::to_string(blendShapeCount()) + ")");
        return;
    }
    weights_[std::size_t(index)] = weight;
}

}  // namespace rm
