#pragma once
// How many screen pixels of drag move the magnet or the character one unit sideways. Their rules
// (60 and 55 pixels a unit) are pixels of the 540-wide screen the game is laid out for; on
// another screen they scale with its width, so the same slide across the same share of the
// screen moves them as far on a small phone, a large one, or in a desktop window.

#include "platform/core/screen.h"

/// The width, in pixels, of the screen the drag rules are given for.
inline constexpr float kDragReferenceWidth = 540.f;

/// Screen pixels of drag per unit for a rule of REFERENCEPIXELS per unit on the reference screen.
inline float ScreenPixelsPerUnit(float referencePixels) {
    const int width = rm::Screen::width();
    return width > 0 ? referencePixels * static_cast<float>(width) / kDragReferenceWidth : referencePixels;
}
