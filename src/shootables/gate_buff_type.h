#pragma once
// GateBuffType: what passing a gate gives. Shooter gates, chained gates and the runner mode's
// gates share it; the numbers are stored in content, so they never change.

#include <string>

enum class GateBuffType : int { Speed = 0, Capacity = 1, Range = 2, FireRate = 3 };

/// The enumerator's own name ("FireRate"), as gates print it.
std::string GateBuffTypeName(GateBuffType type);
