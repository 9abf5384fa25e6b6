#pragma once
// ArcadeIdleResources: one kind of resource of the arcade-idle mode (wood, stone, ...): the model
// a collect zone produces, its name on the signs, how high one sits on another in a stack, and
// the scale a newly produced one grows to. A carried or delivered resource is a pair of its
// scene object and its kind.

#include <string>
#include <utility>

#include "platform/content/asset.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"

class ArcadeIdleResources : public rm::Asset {
    RM_ASSET(ArcadeIdleResources)
public:
    rm::Ref<rm::GameObject> resourcePrefab;
    std::string resourceString;
    float resourceHeight = 0.3f;
    rm::Vec3 resourceScale{1, 1, 1};
};

/// A resource in a stack or a pile: its object and its kind.
using ResourcePair = std::pair<rm::Ref<rm::GameObject>, rm::Ref<ArcadeIdleResources>>;
