#pragma once
// How each kind of tween reads its start value and writes its value: the one place that knows
// what a position, a punch or a jump tween does with its numbers. Internal to the tween engine.

#include "platform/tween/tween_slot.h"

namespace rm {

/// Reads the start value from TARGET (or the getter), resolves a relative end and a speed-based
/// duration. TARGET is the live target, or null for a tween tied to nothing.
void ReadStartValue(TweenSlot& s, TweenCallbacks& cb, Object* target);

/// Writes the value at eased progress EASED (LINEAR is the same moment before easing, for the
/// parts of a tween that follow time itself, such as a jump's arcs).
void WriteValue(const TweenSlot& s, const TweenCallbacks& cb, Object* target, float eased, float linear);

}  // namespace rm
