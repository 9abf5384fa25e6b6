/*
 * Turns the primary pointer and a few keys into calls on UI components, once per frame. PollInput
 * publishes the keys gathered since the last poll, refreshes the canvases and passes the pointer
 * to Dispatch, in that order, so a press is tested against the refreshed canvases. The search runs
 * from the last drawn graphic to the first, and the object that takes the press stays in pressed_
 * until release. focused_ links clicks to the keyboard: a click that focuses an input field sets
 * it, and text, Backspace and Submit go through it. Objects are held as Ref because handlers and
 * listeners may destroy them.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/scene_state.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace rm {
namespace {

void CollectCanvases(const GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeSelf()) return;
    for (Canvas* c : object.GetComponents<Canvas>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    for (const auto& child : object.children()) CollectCanvases(*child, out);
}

// The Graphic that COMPONENT is, when it is drawn (active, enabled, with a rectangle).
Graphic* DrawnGraphic(const GameObject& object, Component* component) {
    if (component == &object.transform()) return nullptr;  // the commonest miss, and a cheap one
    auto* g = ComponentCast<Graphic>(component);
    return g && g->isActiveAndEnabled() && g->rectTransform() ? g : nullptr;
}

// Parents go in before their children, so later entries are drawn over earlier ones. TopmostTarget
// must stay the reverse of this walk.
void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeSelf()) return;
    for (const auto& c : object.components())
        if (Graphic* g = DrawnGraphic(object, c.get())) out.push_back(g);
    for (const auto& child : object.children()) CollectGraphics(*child, out);
}

// The raycast target containing POINT that is drawn last in OBJECT's tree: the drawing order
// walked backwards (children last to first, then the object's own graphics last to first), so
// the search stops at the first hit and builds no list.
Graphic* TopmostTarget(const GameObject& object, Vec2 point) {
    if (!object.activeSelf()) return nullptr;
    const auto& children = object.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* g = TopmostTarget(**it, point)) return g;
    const auto& components = object.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if (it->get() == &object.transform()) continue;
        auto* g = ComponentCast<Graphic>(it->get());
        if (!g || !g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        const RectTransform* rect = g->rectTransform();
        if (rect && rect->Contains(point)) return g;
    }
    return nullptr;
}

bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

// The live pointer handlers on OBJECT, as references: a handler may destroy objects.
std::vector<Ref<Behaviour>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Behaviour>> out;
    for (const auto& c : object.components()) {
        auto* b = ComponentCast<Behaviour>(c.get());
        if (b && b->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(b)) out.emplace_back(b);
    }
    return out;
}

// The nearest object at or above TARGET's object with a live handler.
GameObject* HandlerObject(const Graphic* target) {
    if (!target) return nullptr;
    for (GameObject* o = &target->gameObject(); o; o = o->parent())
        if (!HandlersOn(*o).empty()) return o;
    return nullptr;
}

// Each reference is looked up just before its call, so a handler destroyed by an earlier one is
// skipped. The list must come from HandlersOn, which admits only pointer handlers: the cast is not
// checked here.
template <class Fn>
void ForEachHandler(const std::vector<Ref<Behaviour>>& handlers, bool interactableOnly, Fn&& fn) {
    for (const Ref<Behaviour>& ref : handlers) {
        Behaviour* b = ref.get();
        if (!b) continue;
        auto* h = dynamic_cast<PointerHandler*>(b);
        if (interactableOnly && !h->IsInteractable()) continue;
        fn(*h);
    }
}

bool AnyInteractable(const std::vector<Ref<Behaviour>>& handlers) {
    bool any = false;
    ForEachHandler(handlers, true, [&](PointerHandler&) { any = true; });
    return any;
}

}  // namespace

void UISystem::Register(Canvas& canvas) {
    for (const Ref<Canvas>& c : canvases_)
        if (c.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return c.get() == &canvas || !c; });
}

void UISystem::Prune() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
}

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        // A canvas inside another is drawn in place, as part of the outer one.
        if (c && c->isActiveAndEnabled() && !HasCanvasAbove(c->gameObject())) out.push_back(c);
    }
    // Equal sortingOrder keeps registration order: A(0), B(5), C(0) are drawn A, C, B, and Raycast
    // tries B, C, A.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

std::vector<Graphic*> UISystem::DrawOrder() const {
    std::vector<Graphic*> out;
    for (Canvas* c : Canvases()) CollectGraphics(c->gameObject(), out);
    return out;
}

Graphic* UISystem::Raycast(Vec2 point) const {
    const std::vector<Canvas*> canvases = Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = TopmostTarget((*it)->gameObject(), point)) return g;
    return nullptr;
}

void UISystem::FeedPointer(bool held, Vec2 position) {
    fedHeld_ = held;
    fedPosition_ = position;
}

UISystem::Pointer UISystem::ReadPointer(Engine& engine) {
    if (InputSystem* input = engine.GetSystem<InputSystem>()) {
        if (!hookInstalled_) {
            // Stateless: it finds the system through the engine, so it never outlives it.
            input->SetPointerOverUiHook([] {
                Engine* e = Engine::TryCurrent();
                UISystem* ui = e ? e->GetSystem<UISystem>() : nullptr;
                return ui && ui->IsPointerOverUI();
            });
            hookInstalled_ = true;
        }
        return {input->pointerHeld(), input->pointerWentDown(), input->pointerWentUp(),
                input->pointerPosition()};
    }
    // Down and up are worked out from the last polled state: true, true, false fed over three
    // polls gives down, neither, up. Only the last FeedPointer before a poll counts.
    Pointer p{fedHeld_, fedHeld_ && !lastFedHeld_, !fedHeld_ && lastFedHeld_, fedPosition_};
    lastFedHeld_ = fedHeld_;
    return p;
}

void UISystem::PollInput(Engine& engine) {
    if (!scanned_) {
        // Canvases enabled before this system was added could not register; find them once.
        scanned_ = true;
        std::vector<Canvas*> found;
        for (Scene* scene : engine.scenes().Loaded())
            for (const auto& root : scene->roots()) CollectCanvases(*root, found);
        for (Canvas* c : found) Register(*c);
    }
    // A key pressed between polls waits in pendingKeys_ and moves to keys_ here, so it reads as
    // down until the next poll unless TakeKeyDown clears it.
    keys_ = pendingKeys_;
    pendingKeys_ = 0;
    Prune();
    for (Canvas* c : Canvases()) c->Refresh();
    Dispatch(ReadPointer(engine));
}

bool UISystem::IsPointerOverUI() const {
    // overUiKnown_ starts true and overUi_ false, so before the first Dispatch the answer is no,
    // without a raycast.
    if (!overUiKnown_) {
        overUi_ = Raycast(overUiAt_) != nullptr;
        overUiKnown_ = true;
    }
    return overUi_;
}

void UISystem::Dispatch(const Pointer& p) {
    // Only a press needs the target now; otherwise the question waits until somebody asks it,
    // which in most frames is nobody.
    Graphic* target = p.down ? Raycast(p.position) : nullptr;
    overUiAt_ = p.position;
    overUi_ = target != nullptr;
    // On a press the raycast result stands for the whole frame, even if a handler then opens or
    // closes a panel.
    overUiKnown_ = p.down;
    // Must come before position is overwritten, as it still holds the previous frame's point.
    event_.delta = p.position - event_.position;
    event_.position = p.position;

    if (p.down) {
        event_.pressPosition = p.position;
        // A new touch may land far from the last one; that jump is not a movement.
        event_.delta = {0, 0};
        GameObject* over = HandlerObject(target);
        // A press on the focused field's own object keeps the edit going; any other press, on
        // empty space too, ends it before the new handlers hear OnPointerDown.
        if (InputField* f = focused_.get(); f && (!over || &f->gameObject() != over)) {
            focused_.reset();
            f->Submit();
        }
        pressed_.reset();
        if (over) {
            const auto handlers = HandlersOn(*over);
            // With no interactable handler pressed_ stays empty, so this press brings no drag, up
            // or click either.
            if (AnyInteractable(handlers)) {
                pressed_ = over;
                ForEachHandler(handlers, true, [&](PointerHandler& h) { h.OnPointerDown(event_); });
            }
        }
        return;
    }

    GameObject* pressed = pressed_.get();
    if (!pressed) return;
    if (p.held) {
        if (event_.delta != Vec2(0, 0))
            ForEachHandler(HandlersOn(*pressed), true, [&](PointerHandler& h) { h.OnDrag(event_); });
        return;
    }
    if (!p.up) return;

    pressed_.reset();
    const Ref<GameObject> pressedRef(pressed);
    // Handlers that stopped being interactable during the press still get the up, so they can
    // leave their pressed state.
    ForEachHandler(HandlersOn(*pressed), false, [&](PointerHandler& h) { h.OnPointerUp(event_); });
    pressed = pressedRef.get();
    // The raycast is done afresh after the up handlers, which may have changed the interface.
    // Handler objects are compared, not graphics: pressing a button's label and releasing on its
    // background is still a click.
    if (!pressed || HandlerObject(Raycast(p.position)) != pressed) return;
    ForEachHandler(HandlersOn(*pressed), true, [&](PointerHandler& h) { h.OnPointerClick(event_); });
    // InputField focuses itself in OnPointerClick; reading isFocused afterwards records it as the
    // target of typed text.
    if (GameObject* still = pressedRef.get())
        if (auto* f = still->GetComponent<InputField>(); f && f->isFocused()) focused_ = f;
}

InputField* UISystem::focusedInputField() const {
    InputField* f = focused_.get();
    // The field can end its own edit, for example when disabled, and leave focused_ still pointing
    // at it.
    return f && f->isFocused() ? f : nullptr;
}

void UISystem::TypeText(std::string_view utf8) {
    if (InputField* f = focusedInputField()) f->Type(utf8);
}

void UISystem::Backspace() {
    if (InputField* f = focusedInputField()) f->Backspace();
}

void UISystem::PressKey(UIKey key) {
    if (key == UIKey::Submit) Submit();
    // Submit is recorded as well as acted on, so other code can still see it through keyDown after
    // the next poll.
    pendingKeys_ |= Bit(key);
}

bool UISystem::GetKeyDown(UIKey key) {
    Engine* engine = Engine::TryCurrent();
    const UISystem* ui = engine ? engine->GetSystem<UISystem>() : nullptr;
    return ui && ui->keyDown(key);
}

bool UISystem::TakeKeyDown(UIKey key) {
    Engine* engine = Engine::TryCurrent();
    UISystem* ui = engine ? engine->GetSystem<UISystem>() : nullptr;
    if (!ui || !ui->keyDown(key)) return false;
    ui->keys_ &= ~Bit(key);
    return true;
}

void UISystem::Submit() {
    if (InputField* f = focusedInputField()) {
        // Let go first, so a listener of onEndEdit already finds no focused field.
        focused_.reset();
        f->Submit();
    }
}

}  // namespace rm
