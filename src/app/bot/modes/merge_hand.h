#pragma once
// MergeHand: the bot's finger on a merge preparation screen, through the pointer only. It drags
// a piece from one slot to another over a few frames, taps a button, and waits a little after
// each for the placement to settle; the mode's bot decides what to do whenever the hand is free.
// Also the few scene look-ups the merge bots share.

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/math/math.h"
#include "platform/core/scene_search.h"

namespace rm {
class InputSystem;
class Transform;
}  // namespace rm

namespace rm::app {

class MergeHand {
public:
    /// Frames a drag takes from press to release, and frames to wait after a drag or a tap.
    static constexpr int kDragFrames = 14;
    static constexpr int kSettleFrames = 18;

    /// Moves on what is under way (a drag, a tap, a wait); false when the hand is free.
    bool Busy(InputSystem& input);
    /// Presses over FROM, slides to TO, lets go.
    void Drag(const Transform& from, const Transform& to);
    /// Taps the middle of BUTTON (an object with a RectTransform).
    void Tap(GameObject& button);
    /// Forgets what was under way and waits FRAMES frames.
    void Reset(int frames);

private:
    bool dragging_ = false;
    Vec2 from_{0, 0}, to_{0, 0};
    int frame_ = 0;
    int wait_ = 0;
    bool pressed_ = false;  // a tap's press is down
    Ref<GameObject> tap_;   // the button to tap
};

/// Where T's object shows on the main camera's screen.
Vec2 ScreenPointOf(const Transform& t);

/// Every T of the active scene, inactive ones too.
template <class T>
void GatherInScene(std::vector<Ref<T>>& out) {
    FindObjectsOfType<T>(out, true);
}

/// The first active T of the active scene, or null.
template <class T>
T* FindInScene() {
    return FindObjectOfType<T>();
}

}  // namespace rm::app
