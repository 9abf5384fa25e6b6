#pragma once
// UISystem: the engine system that hit-tests the UI against the primary pointer. Add it after the
// InputSystem, so that its PollInput sees this frame's pointer; without an InputSystem it reads a
// pointer fed by FeedPointer (tests of the UI alone). It also answers Input::IsPointerOverUI.
//
// Each frame it lays the canvases out for the screen, then finds the topmost raycast target under
// the pointer: the last one drawn, so a later sibling beats an earlier one and a child beats its
// parent, and a canvas of higher sortingOrder beats a lower one. The handlers on the nearest
// object at or above that target with any handler get the pointer:
//   down   when the pointer goes down, if they are interactable (the target remembers it);
//   drag   each frame the pointer moves while held;
//   up     when it goes up, to the target that took the down, wherever the pointer is;
//   click  then too, if the pointer is over that same object and it is still interactable.
// A target whose handlers are not interactable still catches the press: nothing under it hears
// it. That is what keeps a greyed-out buy button from starting the level through the full-screen
// start area beneath it.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/math/math.h"
#include "platform/ui/pointer_handler.h"

namespace rm {

class Canvas;
class Graphic;
class InputField;

/// The keys the UI answers besides typing: Enter and Escape on a desktop.
enum class UIKey { Submit, Cancel };

class UISystem : public EngineSystem {
public:
    void PollInput(Engine& engine) override;

    /// Canvases call these while they are enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    /// The enabled canvases in drawing order.
    std::vector<Canvas*> Canvases() const;

    /// Every drawable graphic (active, enabled, with a rectangle) in drawing order: canvas by
    /// canvas, each tree parent first, children in order. The window draws this list.
    std::vector<Graphic*> DrawOrder() const;
    /// The topmost raycast target containing POINT, or null.
    Graphic* Raycast(Vec2 point) const;

    /// True when the pointer is over a raycast target (this frame's pointer). Worked out at the
    /// first question of a frame, with the interface as it is then, and kept for the frame.
    bool IsPointerOverUI() const;
    /// The object that took the current press, or null.
    GameObject* pressed() const { return pressed_.get(); }

    /// The pointer to use when the engine has no InputSystem.
    void FeedPointer(bool held, Vec2 position);

    // Keys for the focused input field (the window forwards them).
    InputField* focusedInputField() const;
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();
    /// KEY went down (the window forwards Enter and Escape). Submit ends the focused field's edit
    /// at once; either way KeyDown answers true during the frame that polls it next.
    void PressKey(UIKey key);
    /// KEY went down this frame.
    bool keyDown(UIKey key) const { return (keys_ & Bit(key)) != 0; }
    /// KEY went down this frame, on the current engine's UI system (false without one).
    static bool GetKeyDown(UIKey key);
    /// As GetKeyDown, and the key is used up: nothing else sees it this frame (an editor that
    /// closes on Escape keeps the page under it from closing too, whichever updates first).
    static bool TakeKeyDown(UIKey key);

private:
    static unsigned Bit(UIKey key) { return 1u << static_cast<unsigned>(key); }
    struct Pointer {
        bool held = false;
        bool down = false;
        bool up = false;
        Vec2 position{0, 0};
    };
    Pointer ReadPointer(Engine& engine);
    void Dispatch(const Pointer& p);
    void Prune();

    std::vector<Ref<Canvas>> canvases_;
    Ref<GameObject> pressed_;
    Ref<InputField> focused_;
    unsigned keys_ = 0, pendingKeys_ = 0;
    PointerEventData event_;
    mutable bool overUi_ = false;
    mutable bool overUiKnown_ = true;
    Vec2 overUiAt_{0, 0};  // this frame's pointer, for IsPointerOverUI
    bool hookInstalled_ = false;
    bool scanned_ = false;
    bool fedHeld_ = false;
    bool lastFedHeld_ = false;
    Vec2 fedPosition_{0, 0};
};

}  // namespace rm
