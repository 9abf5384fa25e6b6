#pragma once
// SafeAreaFitter: anchors its rectangle to the screen's safe area, so the panels below keep
// clear of notches and rounded corners. It fits once, when created; a later rotation or change of
// the safe area is not followed (the game locks its orientation).

#include "platform/core/behaviour.h"

namespace rm {

class SafeAreaFitter : public Behaviour {
    RM_COMPONENT(SafeAreaFitter)
public:
    SafeAreaFitter() = default;
    SafeAreaFitter(const SafeAreaFitter& other) = default;

    /// Sets the anchors from the safe area now.
    void Fit();
    void Awake() override { Fit(); }
};

}  // namespace rm
