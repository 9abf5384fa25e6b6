#pragma once
// MakeMergeSlot: a slot of a merge scene for tests, as the content makes them: an object tagged
// "Holder" at a place, with a flat trigger box the drags' rays find and the slot component H of a
// grid or of the other kind (which also gets a mesh of its own, the pad it hides under a piece).

#include <string>

#include "modes/merge/merge_holder.h"
#include "platform/core/game_object.h"
#include "platform/math/math.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"

namespace rm::test {

template <class H>
H& MakeMergeSlot(const std::string& name, rm::Vec3 at, bool isGrid) {
    rm::GameObject& o = *rm::GameObject::Create(name);
    o.SetActive(false);
    o.SetTag(MergeHolder::kTag);
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<rm::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({1.8f, 0.2f, 1.8f});
    H& h = o.AddComponent<H>();
    h.holderType = isGrid ? MergeHolder::HolderType::mergeArea : MergeHolder::HolderType::inGame;
    h.gateScale = 1;
    if (!isGrid) o.AddComponent<rm::MeshRenderer>();
    return h;
}

}  // namespace rm::test
