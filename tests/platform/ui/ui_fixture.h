#pragma once
// A headless engine with the input and UI systems and one screen-space canvas, plus helpers that
// place elements by screen rectangle and tap the pointer.

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace rm::test {

class UiTest : public EngineTest {
protected:
    UiTest()
        : input(engine.AddSystem<InputSystem>()), ui(engine.AddSystem<UISystem>()) {
        Screen::Reset();
        canvasObject = GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    ~UiTest() override { Screen::Reset(); }

    /// An object with a rectangle of SIZE whose lower-left corner is at screen pixel CORNER
    /// (canvas scale 1), anchored at the parent's lower-left corner.
    GameObject* Element(const char* name, Vec2 corner, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, &(parent ? parent : canvasObject)->transform());
        auto& rt = o->AddComponent<RectTransform>();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        // Place by screen position so nesting does not change where the rectangle lands.
        o->transform().SetPosition({corner.x, corner.y, 0});
        return o;
    }
    /// A button with a raycast-target image that counts its clicks.
    Button& MakeButton(const char* name, Vec2 corner, Vec2 size, int& clicks,
                       GameObject* parent = nullptr) {
        GameObject* o = Element(name, corner, size, parent);
        o->AddComponent<Image>();
        auto& b = o->AddComponent<Button>();
        clickCounts.Add(b.onClick, [&clicks] { ++clicks; });
        return b;
    }
    void Tap(Vec2 p) {
        input.Press(p.x, p.y);
        Frame();
        input.Release();
        Frame();
    }

    InputSystem& input;
    UISystem& ui;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    Subscriptions clickCounts;  // the counters MakeButton wires, for the test's length
};

}  // namespace rm::test
