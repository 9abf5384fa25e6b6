#pragma once
// --recording-overlay: the window's run for trailer recordings, and the replays of one. Every
// scene loaded while it is on draws the recording hand over its panels; players never see it (the
// hand's panel is off unless a run turns it on).

namespace rm::app {

/// From the running engine's next scene load on, every recording panel draws the hand when DRAWN;
/// none does when not.
void DrawRecordingHand(bool drawn);

}  // namespace rm::app
