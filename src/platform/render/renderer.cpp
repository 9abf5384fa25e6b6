/*
 * Gives a renderer its own material instances only when they are asked for. owned_ runs parallel
 * to materials_ and must keep the same length, since MakeOwn indexes both without a bounds check.
 * Assigning a material clears its flag, so the next material() clones it.
 */
#include "platform/render/renderer.h"

namespace rm {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      sortingOrder_(other.sortingOrder_) {}

const MaterialHandle& Renderer::sharedMaterial() const {
    // The function returns a reference, so the empty case needs a null handle that outlives the
    // call.
    static const MaterialHandle kNone;
    return materials_.empty() ? kNone : materials_.front();
}

void Renderer::SetSharedMaterial(MaterialHandle material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    owned_.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialHandle> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void Renderer::MakeOwn(std::size_t i) {
    if (owned_[i]) return;
    // The instance replaces the handle in the slot, so sharedMaterial() returns it too from now
    // on.
    materials_[i] = materials_[i] ? Material::Instantiate(*materials_[i])
                                  : Material::Instantiate(Material("Default-Material"));
    owned_[i] = true;
}

Material& Renderer::material() {
    if (materials_.empty()) {
        // The null placeholder gives MakeOwn a slot to fill with the default material.
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    MakeOwn(0);
    return *materials_.front();
}

const std::vector<MaterialHandle>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
    return materials_;
}

}  // namespace rm
