#pragma once
// RectTransform: the layout of a UI element, a rectangle placed by anchors in its parent's
// rectangle. The object's Transform stays the source of its position: in a screen-space canvas a
// UI object's world position is its pivot in screen pixels, so moving or tweening the Transform
// moves the element, and anchoredPosition is that position seen from the anchors.
//
// The parent rectangle is the parent's RectTransform; a parent without one counts as a rectangle
// of size zero at its origin, and an object with no parent lays out in the whole screen (origin
// at the bottom left, like every screen coordinate). Such a root keeps the screen size it was
// laid out in, also in a copy of it, until FitToScreen lays it out afresh: a template built for
// one screen and copied onto another keeps its layout instead of half-following the new size.

#include "platform/core/component.h"
#include "platform/core/screen.h"
#include "platform/math/math.h"

namespace rm {

class RectTransform : public Component {
    RM_COMPONENT(RectTransform)
public:
    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    /// Anchors as fractions of the parent rectangle, (0, 0) bottom left to (1, 1) top right.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    /// The point of the rectangle its position names, as a fraction of its size.
    Vec2 pivot() const { return pivot_; }
    /// Size beyond the part spanned by the anchors (the whole size when both anchors agree).
    Vec2 sizeDelta() const { return sizeDelta_; }
    /// The pivot's offset from the anchor point, in the parent's units.
    Vec2 anchoredPosition() const;

    // Changing the anchors, the pivot or the size keeps every anchoredPosition below, as the
    // layout of children hangs on this rectangle's size.
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    /// Sets the size along both axes so the rectangle is exactly SIZE (whatever the anchors).
    void SetSize(Vec2 size);

    /// The rectangle's size in its own units (before the scale of the transforms above).
    Vec2 size() const;
    /// The rectangle in local units, with the pivot at the origin: (x, y) is its lower-left corner.
    ScreenRect localRect() const;
    /// The rectangle on the screen in pixels, through every parent's position and scale
    /// (rotation is not applied: UI rectangles stay axis-aligned on screen).
    ScreenRect screenRect() const;
    /// True when the screen point P lies inside screenRect (edges included).
    bool Contains(Vec2 screenPoint) const;

    /// The RectTransform of the parent object, or null.
    RectTransform* parentRect() const;

    /// An object with no parent: lays it out in the screen's current size, keeping every
    /// anchoredPosition below. Nothing happens when the size is the one it was laid out in.
    void FitToScreen();

private:
    /// The parent's rectangle in the parent's local units (lower-left corner and size).
    ScreenRect ParentLocalRect() const;
    /// Where the anchors put the pivot when anchoredPosition is zero, in parent-local units.
    Vec2 AnchorReference() const;
    template <class Fn> void ChangeLayout(Fn&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    // The screen size a root was laid out in; (0, 0) until first needed. Mutable: reading the
    // layout of a root fixes the size it is read in.
    mutable Vec2 rootScreen_{0, 0};
};

}  // namespace rm
