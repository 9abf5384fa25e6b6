/*
 * Forwards static queries and setters to the InputSystem of the current engine, looked up anew on
 * each call, so no pointer to it is kept here. Without an engine or that system, queries answer
 * false, zero or the origin.
 */
#include "platform/input/input.h"

#include "platform/core/engine.h"
#include "platform/input/input_system.h"

namespace rm {

InputSystem* Input::System() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

// Like the other two button queries, this compares two settled frames or reads one, so the answer
// holds until the next PollInput.
bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return button == 0 && s && s->pointerWentDown();
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return button == 0 && s && s->pointerHeld();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return button == 0 && s && s->pointerWentUp();
}

Vec2 Input::mousePosition() {
    const InputSystem* s = System();
    return s ? s->pointerPosition() : Vec2(0, 0);
}

int Input::touchCount() {
    const InputSystem* s = System();
    return s ? s->touchCount() : 0;
}

bool Input::multiTouchEnabled() {
    const InputSystem* s = System();
    return s ? s->multiTouchEnabled() : false;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    if (InputSystem* s = System()) s->SetMultiTouchEnabled(enabled);
}

Vec2 Input::joystick() {
    const InputSystem* s = System();
    return s ? s->joystick() : Vec2(0, 0);
}

void Input::SetJoystick(const Vec2& axes) {
    if (InputSystem* s = System()) s->SetJoystick(axes);
}

bool Input::IsPointerOverUI() {
    const InputSystem* s = System();
    return s && s->IsPointerOverUI();
}

// A hook given while no system exists is dropped, not kept for later.
void Input::SetPointerOverUiHook(std::function<bool()> hook) {
    if (InputSystem* s = System()) s->SetPointerOverUiHook(std::move(hook));
}

}  // namespace rm
