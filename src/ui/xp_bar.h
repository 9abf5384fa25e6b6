#pragma once
// The XP bar of the start and gameplay panels: an object whose first child carries the fill.

namespace rm {
class GameObject;
}

/// Shows BAR and moves its fill to FILLAMOUNT over 0.4 s. A smaller value than the bar shows
/// means a new gun was reached: the bar fills up first, then starts again from the new value.
void MoveXPBar(rm::GameObject* bar, float fillAmount);
