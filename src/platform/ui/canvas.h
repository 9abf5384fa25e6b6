#pragma once
// Canvas: the root of a screen-space UI. It keeps its own RectTransform covering the screen and
// its Transform at the screen's centre, scaled by the scale factor, so that every element below it
// has its world position in screen pixels. With a reference resolution the canvas is laid out at
// that size and scaled to the screen, matching its width, its height or a mix (log-blended).
//
// Canvases register with the engine's UISystem while enabled; the system draws and hit-tests
// them in sortingOrder (ties: the order they were enabled).

#include "platform/core/behaviour.h"
#include "platform/math/math.h"

namespace rm {

class RectTransform;

class Canvas : public Behaviour {
    RM_COMPONENT(Canvas)
public:
    Canvas() = default;
    Canvas(const Canvas& other) = default;

    int sortingOrder = 0;
    /// The size the layout was made for, in pixels; (0, 0) lays out at the screen's own size.
    Vec2 referenceResolution{0, 0};
    /// 0 follows the screen's width, 1 its height.
    float matchWidthOrHeight = 0;

    /// Pixels per canvas unit.
    float scaleFactor() const;
    /// Brings the canvas rectangle in line with the screen. Cheap when nothing changed; the UI
    /// system runs it every frame, so a resize relayouts the whole canvas.
    void Refresh();
    RectTransform& rectTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rm
