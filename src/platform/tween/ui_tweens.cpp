/*
 * Builds tweens that drive a graphic's or a material's values through getter and setter callbacks.
 * Each builder takes a slot from the current engine's tween system, stores the end value there and
 * returns the handle while the tween is still waiting. The getter supplies the start value once
 * the delay is over, so changes made before then count. The setter checks that its object still
 * exists before writing.
 */
#include "platform/tween/ui_tweens.h"

#include <memory>

#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"

namespace rm::tween {

namespace {

// A Float or Color tween tied to TARGET whose getter and setter the caller fills.
Tween Start(TweenProperty property, const Object& target, const Vec4& to, float duration,
            TweenCallbacks*& callbacks) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(property, target.Id(), duration);
    // Live cannot return null here: Begin has just put the slot in its waiting state under this
    // generation.
    system.Live(h)->to = to;
    // Pages never move, so the pointer stays good even if the pool grows.
    callbacks = &system.CallbacksOf(h);
    return h;
}

Vec4 V4(const Color& c) { return Vec4(c.r, c.g, c.b, c.a); }

}  // namespace

Tween FillAmount(Image& image, float end, float duration) {
    TweenCallbacks* cb = nullptr;
    const Tween h = Start(TweenProperty::Float, image, Vec4(end, 0, 0, 0), duration, cb);
    // The tween ends before its target dies; the Refs also keep a re-targeted one safe.
    cb->floatGetter = [image = Ref<Image>(&image)] { return image ? image->fillAmount() : 0.f; };
    cb->floatSetter = [image = Ref<Image>(&image)](float v) {
        if (image) image->SetFillAmount(v);
    };
    return h;
}

Tween ColorTo(Graphic& graphic, const Color& end, float duration) {
    TweenCallbacks* cb = nullptr;
    const Tween h = Start(TweenProperty::Color, graphic, V4(end), duration, cb);
    cb->colorGetter = [g = Ref<Graphic>(&graphic)] { return g ? g->color() : Color::White(); };
    cb->colorSetter = [g = Ref<Graphic>(&graphic)](const Color& c) {
        if (g) g->SetColor(c);
    };
    return h;
}

Tween Fade(Graphic& graphic, float end, float duration) {
    TweenCallbacks* cb = nullptr;
    const Tween h = Start(TweenProperty::Float, graphic, Vec4(end, 0, 0, 0), duration, cb);
    cb->floatGetter = [g = Ref<Graphic>(&graphic)] { return g ? g->alpha() : 0.f; };
    cb->floatSetter = [g = Ref<Graphic>(&graphic)](float a) {
        if (g) g->SetAlpha(a);
    };
    return h;
}

Tween ColorTo(const MaterialHandle& material, const Color& end, float duration) {
    TweenSystem& system = TweenSystem::Get();
    const Tween h = system.Begin(TweenProperty::Color, {}, duration);
    system.Live(h)->to = V4(end);
    TweenCallbacks& cb = system.CallbacksOf(h);
    // A strong handle captured here would keep the material alive until the slot is recycled.
    const std::weak_ptr<Material> weak = material;
    cb.colorGetter = [weak] {
        const MaterialHandle m = weak.lock();
        // With the material gone, white merely gives the start something to read; the setter then
        // writes nothing.
        return m ? m->color() : Color::White();
    };
    cb.colorSetter = [weak](const Color& c) {
        if (const MaterialHandle m = weak.lock()) m->SetColor(c);
    };
    return h;
}

}  // namespace rm::tween
