#pragma once
// The sideways swing that moving gates and targets share: out to local X -16, then back and forth
// between -16 and -8 for the rest of the level.

namespace rm {
class Transform;
}

void StartSideSwing(rm::Transform& transform);
