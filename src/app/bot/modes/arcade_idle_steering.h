#pragma once
// The arcade-idle bot's choice of where to walk, over plain lists of what it sees: the collect
// zones (their kind and pile), the buildings (what each still needs) and what the character
// carries. Kinds are small numbers.

#include <vector>

#include "platform/math/math.h"

namespace rm::app {

struct IdleCollectView {
    Vec3 position;
    int kind = 0;
    int pile = 0;
};

struct IdleBuildingView {
    Vec3 position;
    std::vector<std::pair<int, int>> needs;  // (kind, still missing)
};

struct IdleView {
    Vec3 player;
    std::vector<int> carried;  // kinds, newest first
    int capacity = 1;
    std::vector<IdleCollectView> collects;
    std::vector<IdleBuildingView> buildings;
};

/// Where to go: a building that needs something carried once the stack is full or nothing more
/// is wanted, else the nearest collect zone of a kind still wanted beyond what is carried (the
/// one it stands in, while it stays wanted). Null when there is nothing left to do.
const Vec3* ChooseIdleTarget(const IdleView& view);

}  // namespace rm::app
