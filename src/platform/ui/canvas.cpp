/*
 * Keeps a canvas's rectangle matched to the screen, and its registration with the UI system
 * matched to its enabled state. Refresh divides the screen size by the scale factor to get the
 * layout size, then scales the transform by the same factor, so the two multiply back to screen
 * pixels.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace rm {

float Canvas::scaleFactor() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    // A zero size would break the divisions or logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    // Blending logarithms lets doubling and halving cancel: a 2000x500 screen against 1000x1000 at
    // 0.5 gives logs 1 and -1, so scale 1, where a plain average gives 1.25.
    const float logW = std::log2(w / referenceResolution.x);
    const float logH = std::log2(h / referenceResolution.y);
    return std::exp2(math::LerpUnclamped(logW, logH, math::Clamp01(matchWidthOrHeight)));
}

RectTransform& Canvas::rectTransform() { return gameObject().GetOrAddComponent<RectTransform>(); }

void Canvas::Refresh() {
    RectTransform& rt = rectTransform();
    rt.FitToScreen();
    const float scale = scaleFactor();
    const Vec2 size = Vec2(float(Screen::width()), float(Screen::height())) / scale;
    const Vec2 centre(0.5f, 0.5f);
    // These setters run only on a difference, so a repeated Refresh leaves a matching layout
    // alone.
    if (rt.anchorMin() != centre || rt.anchorMax() != centre) rt.SetAnchors(centre, centre);
    if (rt.pivot() != centre) rt.SetPivot(centre);
    if (rt.sizeDelta() != size) rt.SetSizeDelta(size);
    if (rt.anchoredPosition() != Vec2(0, 0)) rt.SetAnchoredPosition({0, 0});
    const Vec3 s(scale, scale, 1);
    if (transform().localScale() != s) transform().SetLocalScale(s);
}

void Canvas::Awake() { Refresh(); }

void Canvas::OnEnable() {
    if (Engine* engine = Engine::TryCurrent())
        if (UISystem* ui = engine->GetSystem<UISystem>()) ui->Register(*this);
}

void Canvas::OnDisable() {
    if (Engine* engine = Engine::TryCurrent())
        if (UISystem* ui = engine->GetSystem<UISystem>()) ui->Unregister(*this);
}

}  // namespace rm
