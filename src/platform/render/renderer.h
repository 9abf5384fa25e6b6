#pragma once
// Renderer: the base of every component that draws with materials. It holds shared materials;
// asking for material() gives this renderer its own copy first, so that recolouring one gate
// leaves the others (and the asset) as they were. sharedMaterial() is the asset itself.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/render/material.h"

namespace rm {

class Renderer : public Behaviour {
public:
    Renderer() = default;
    /// A copy shares its source's materials and owns none of them yet (as a fresh renderer of
    /// the same template would).
    Renderer(const Renderer& other);

    /// The first material as assigned, shared with everyone else who holds it; null for none.
    const MaterialHandle& sharedMaterial() const;
    void SetSharedMaterial(MaterialHandle material);
    const std::vector<MaterialHandle>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialHandle> materials);

    /// The first material, made this renderer's own instance on first access. With no material
    /// at all the renderer gets a plain white one.
    Material& material();
    /// Every material, each made this renderer's own instance.
    const std::vector<MaterialHandle>& materials();
    /// Assigns MATERIAL as the first material (shared, like SetSharedMaterial).
    void SetMaterial(MaterialHandle material) { SetSharedMaterial(std::move(material)); }

    /// True when material slot I holds this renderer's own instance.
    bool OwnsMaterial(std::size_t i) const { return i < owned_.size() && owned_[i]; }

    /// Drawing order among renderers that would otherwise tie (sprites); higher is later.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    void MakeOwn(std::size_t i);

    std::vector<MaterialHandle> materials_;
    std::vector<bool> owned_;
    int sortingOrder_ = 0;
};

}  // namespace rm
