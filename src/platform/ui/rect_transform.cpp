/*
 * Computes a rectangle's size and position from its parent's rectangle, its anchors and its pivot.
 * Nothing is cached: size() asks the parent, which asks its own parent, up to the root and its
 * stored screen size. The Transform holds the real position, and anchoredPosition is derived from
 * it. Setters that alter the layout therefore go through ChangeLayout, which records the anchored
 * positions below and writes them back afterwards.
 */
#include "platform/ui/rect_transform.h"

#include <utility>
#include <vector>

#include "platform/core/game_object.h"

namespace rm {
namespace {

// Every RectTransform in the tree under OBJECT (itself included), with its anchored position.
void CollectLayout(const GameObject& object, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    if (auto* rt = object.GetComponent<RectTransform>()) out.emplace_back(rt, rt->anchoredPosition());
    for (const auto& child : object.children()) CollectLayout(*child, out);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    if (!IsAttached()) return nullptr;
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// A root stores the screen size on its first read, even through a const call. A stored (0, 0)
// counts as not set, so it is read again next time.
ScreenRect RectTransform::ParentLocalRect() const {
    if (!IsAttached()) return {0, 0, float(Screen::width()), float(Screen::height())};
    if (!gameObject().parent()) {
        if (rootScreen_ == Vec2(0, 0)) rootScreen_ = Vec2(float(Screen::width()), float(Screen::height()));
        return {0, 0, rootScreen_.x, rootScreen_.y};
    }
    if (RectTransform* parent = parentRect()) return parent->localRect();
    return {};
}

Vec2 RectTransform::size() const {
    const ScreenRect parent = ParentLocalRect();
    // Anchors 0 to 1 in a parent 300 wide with a sizeDelta of -20 give a width of 280.
    return sizeDelta_ + (anchorMax_ - anchorMin_) * Vec2(parent.width, parent.height);
}

ScreenRect RectTransform::localRect() const {
    const Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    const ScreenRect parent = ParentLocalRect();
    // The pivot picks the point between the two anchors. Anchors 0.2 and 0.6 with pivot 0.5 give
    // 0.4; in a parent 200 wide, itself with pivot 0.5, that is -100 + 0.4 * 200 = -20.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return Vec2(parent.x, parent.y) + anchor * Vec2(parent.width, parent.height);
}

Vec2 RectTransform::anchoredPosition() const {
    if (!IsAttached()) return {};
    return Vec2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (!IsAttached()) return;
    const Vec2 local = AnchorReference() + v;
    const Vec3 old = transform().localPosition();
    // Only x and y belong to the layout; z is kept.
    transform().SetLocalPosition({local.x, local.y, old.z});
}

// The positions must be read before the change and written after it, because both steps use the
// current anchor reference. If a parent with pivot 0.5 grows from 100 to 200 wide, the reference
// of a child anchored at its right edge goes from 50 to 100, and a child at -10 moves from 40 to
// 90.
template <class Fn>
void RectTransform::ChangeLayout(Fn&& change) {
    if (!IsAttached()) {
        change();
        return;
    }
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    CollectLayout(gameObject(), kept);
    change();
    for (auto& [rt, position] : kept) rt->SetAnchoredPosition(position);
}

void RectTransform::FitToScreen() {
    if (!IsAttached() || gameObject().parent()) return;
    const Vec2 screen{float(Screen::width()), float(Screen::height())};
    ParentLocalRect();  // fixes the size laid out in so far, if nothing read it yet
    // A root whose size was only fixed on the line above also stops here.
    if (rootScreen_ == screen) return;
    ChangeLayout([&] { rootScreen_ = screen; });
}

void RectTransform::SetAnchorMin(Vec2 v) { ChangeLayout([&] { anchorMin_ = v; }); }
void RectTransform::SetAnchorMax(Vec2 v) { ChangeLayout([&] { anchorMax_ = v; }); }
// Changes both anchors in one step, so the tree below is walked once.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    ChangeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vec2 v) { ChangeLayout([&] { pivot_ = v; }); }
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    ChangeLayout([&] { sizeDelta_ = v; });
}

void RectTransform::SetSize(Vec2 wanted) {
    const ScreenRect parent = ParentLocalRect();
    // The reverse of size(): 280 wanted across a full span of 300 stores -20.
    SetSizeDelta(wanted - (anchorMax_ - anchorMin_) * Vec2(parent.width, parent.height));
}

ScreenRect RectTransform::screenRect() const {
    const Vec2 s = size();
    if (!IsAttached()) return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    const Vec3 p = transform().position();
    const Vec3 scale = transform().lossyScale();
    const float w = s.x * scale.x, h = s.y * scale.y;
    ScreenRect r{p.x - pivot_.x * w, p.y - pivot_.y * h, w, h};
    // A negative scale mirrors the rectangle. At x 100 with pivot 0.5 and w -40 it starts as x
    // 120, width -40, and becomes x 80, width 40; Contains relies on sizes that are not negative.
    if (r.width < 0) { r.x += r.width; r.width = -r.width; }
    if (r.height < 0) { r.y += r.height; r.height = -r.height; }
    return r;
}

bool RectTransform::Contains(Vec2 point) const {
    const ScreenRect r = screenRect();
    return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y && point.y <= r.y + r.height;
}

}  // namespace rm
