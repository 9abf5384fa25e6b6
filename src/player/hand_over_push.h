#pragma once
// HandOverPush: how far the finger has pushed a steered object (the magnet or the character) on
// past the limit it already stands at. The push adds up over the frames while the finger stays
// down and keeps pushing outwards, so a slow, deliberate slide past the edge hands over as surely
// as a flick does, at any frame rate; a graze that stops short of the margin does not. Moving back
// or lifting the finger starts it again from nothing.

class HandOverPush {
public:
    /// Pushing past a minimum (to the left) or past a maximum (to the right).
    enum class Side { Min, Max };

    HandOverPush(Side side, float margin) : side_(side), margin_(margin) {}

    /// Adds one held frame: the object's local x BEFORE this frame's drag (within its limits),
    /// AFTER it (unclamped) and the LIMIT on this side. True once the push has gone more than
    /// the margin past the limit.
    bool Add(float before, float after, float limit);
    /// Forgets the push (the finger went down anew, lifted, or control changed hands).
    void Reset() { pushed_ = 0.f; }
    /// Units pushed past the limit so far.
    float pushed() const { return pushed_; }

private:
    Side side_;
    float margin_;
    float pushed_ = 0.f;
};
