/*
 * Describes the shared merge slot, object and area types to the type registry, giving the names
 * and defaults of their editor-set fields.
 */
#include "modes/merge/merge_types.h"

#include "modes/merge/merge_area.h"
#include "modes/merge/merge_holder.h"
#include "modes/merge/merge_object.h"
#include "platform/content/type_registry.h"
#include "platform/render/outline.h"

void RegisterMergeTypes(rm::TypeRegistry& r) {
    r.Enum<MergeHolder::HolderType>("HolderType", {{"mergeArea", MergeHolder::HolderType::mergeArea},
                                                   {"inGame", MergeHolder::HolderType::inGame}});
    using H = MergeHolder;
    // These defaults repeat the initial values in MergeHolder, so a change to one needs the same
    // change in the other.
    r.Component<H>()
        .Field("holderType", &H::holderType, H::HolderType::mergeArea)
        .Field("localPosition", &H::localPosition, rm::Vec3(0, 0, 0))
        .Field("gateScale", &H::gateScale, 1.f)
        .Field("texture", &H::texture, std::string());
    r.Component<MergeObject>().Field("outline", &MergeObject::outline);
    r.Component<MergeArea>();
}
