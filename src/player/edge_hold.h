#pragma once
// A finger held at the side of the screen keeps pushing the steered object (the magnet to the
// left, the character to the right) towards that side, even when it has no screen left to
// slide over. A slide that starts far from the middle reaches the screen's edge before its
// pixels have carried the object to its limit; held there, it still brings the object to the
// limit and then on past it, which hands over like any other push.

#include "player/hand_over_push.h"

/// The share of the game's width, from its side, in which a held finger counts as at the edge.
inline constexpr float kEdgeHoldShare = 0.04f;
/// Units a second a finger held at the edge carries the object, in real time, so the hint's
/// slow motion does not slow the hand-over it asks for.
inline constexpr float kEdgeHoldSpeed = 10.f;

/// True when POINTERX (screen pixels) is at the screen's SIDE: within kEdgeHoldShare of the
/// game's width from it, or past it (in a window's black bar).
bool FingerAtEdge(float pointerX, HandOverPush::Side side);
/// Units the finger at the edge carries the object this frame (towards its side, always >= 0).
float EdgeHoldCarry();
