/*
 * Turns the UI's images and texts into draw records appended to the frame's list, later records
 * lying over earlier ones. The order comes from the UI system if the engine has one, otherwise
 * from a walk of the loaded scenes. Both routes end in the same two converters, which use the
 * element's rectangle unchecked, so callers must pass only elements that have one.
 */
#include "app/window/ui_view.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_state.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/text.h"

namespace rm::app {
namespace {

FillMethod Method(Image::FillMethod m) {
    switch (m) {
        case Image::FillMethod::Vertical: return FillMethod::Vertical;
        case Image::FillMethod::Radial360: return FillMethod::Radial360;
        case Image::FillMethod::Horizontal: break;
    }
    return FillMethod::Horizontal;
}

// Relies on the alignments being numbered row by row, three to a row: 5 gives column 5 % 3 = 2
// (right) and row 5 / 3 = 1 (middle). Reordering the enum breaks this.
void Align(TextAlignment a, UiDraw& d) {
    const int i = static_cast<int>(a);
    d.align = i % 3 == 0 ? TextAlign::Left : (i % 3 == 1 ? TextAlign::Center : TextAlign::Right);
    d.verticalAlign = i / 3 == 0
                          ? TextVerticalAlign::Top
                          : (i / 3 == 1 ? TextVerticalAlign::Middle : TextVerticalAlign::Bottom);
}

// Rounds to the nearest pixel but never below 1, so zero or negative sizes also give 1.
int Pixels(float size) {
    return static_cast<int>(std::lround(size > 1 ? size : 1));
}

// Unlike Walk, this tests neither activity nor rectangle, and relies on DrawOrder for both.
void Add(const Graphic& g, DrawList& list) {
    if (const auto* image = dynamic_cast<const Image*>(&g)) list.ui.push_back(ImageDraw(*image));
    if (const auto* text = dynamic_cast<const Text*>(&g); text && !text->text().empty())
        list.ui.push_back(TextDraw(*text));
}

// An inactive object hides its whole subtree. Its image goes in before its text, so a label stays
// readable over its own background.
void Walk(const GameObject& object, DrawList& list) {
    if (!object.activeInHierarchy()) return;
    // One graphic an object, as a canvas is built: GetComponent does not allocate a list.
    if (const Image* image = object.GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->rectTransform())
        list.ui.push_back(ImageDraw(*image));
    if (const Text* text = object.GetComponent<Text>();
        text && text->isActiveAndEnabled() && text->rectTransform() && !text->text().empty())
        list.ui.push_back(TextDraw(*text));
    for (const auto& child : object.children()) Walk(*child, list);
}

}  // namespace

UiDraw ImageDraw(const Image& image) {
    UiDraw d;
    d.kind = UiDraw::Kind::Rect;
    d.rect = image.rectTransform()->screenRect();
    d.color = image.color();
    // A button's own picture shows its state: tinted by it, and pressed in a little.
    if (const Button* button = image.gameObject().GetComponent<Button>()) {
        const Color tint = button->CurrentTint();
        d.color = {d.color.r * tint.r, d.color.g * tint.g, d.color.b * tint.b, d.color.a * tint.a};
        if (button->isPressed()) {
            constexpr float kPressed = 0.95f;
            // Shift first, while the width is still the full one: x 100 and width 200 become 105
            // and 190, keeping the centre at 200.
            d.rect.x += d.rect.width * (1 - kPressed) * 0.5f;
            d.rect.y += d.rect.height * (1 - kPressed) * 0.5f;
            d.rect.width *= kPressed;
            d.rect.height *= kPressed;
        }
    }
    d.sprite = image.sprite();
    d.sliced = image.type() == Image::Type::Sliced;
    if (image.type() == Image::Type::Filled) {
        d.fillAmount = image.fillAmount();
        d.fillMethod = Method(image.fillMethod());
        d.fillOrigin = image.fillOrigin();
        d.fillClockwise = image.fillClockwise();
    }
    return d;
}

UiDraw TextDraw(const Text& text) {
    UiDraw d;
    d.kind = UiDraw::Kind::Text;
    d.rect = text.rectTransform()->screenRect();
    d.color = text.color();
    d.text = text.text();
    // Sizes are in canvas units; a scaled canvas draws its text scaled with it.
    const float units = text.rectTransform()->size().y;
    // A rectangle 50 units high covering 100 pixels gives 2, so a font size of 24 becomes 48; a
    // flat one keeps its sizes unscaled.
    const float scale = units > 0 ? d.rect.height / units : 1.f;
    d.fontSize = Pixels(text.fontSize() * scale);
    d.bold = text.bold();
    d.autoSize = text.autoSize();
    d.fontSizeMin = Pixels(text.fontSizeMin() * scale);
    d.fontSizeMax = Pixels(text.fontSizeMax() * scale);
    Align(text.alignment(), d);
    return d;
}

void GatherUi(Engine& engine, DrawList& list) {
    // The UI system knows the canvases' order; without one (a bare scene) the hierarchy is it.
    if (const UISystem* ui = engine.GetSystem<UISystem>()) {
        for (const Graphic* g : ui->DrawOrder()) Add(*g, list);
        // Returns even if the system listed nothing, so no element is added twice.
        return;
    }
    for (const Scene* scene : engine.scenes().Loaded())
        for (const auto& root : scene->roots()) Walk(*root, list);
}

}  // namespace rm::app
