/*
 * Builds the editor's panels as rectangles and text appended to a draw list, and records where the
 * clickable rows lie. Draw reads the editor and the look without changing them, takes the
 * inspector's rows from InspectorFields, and refills hits_ as it lays out rows. HitAt then
 * searches those rectangles, so its answers match the last Draw. Layout is in pixels from the
 * bottom left, while the mouse queries take y from the top and flip it.
 */
#include "app/window/editor/editor_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/content/content_writer.h"
#include "platform/content/type_registry.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"

namespace rm::app {

namespace {

constexpr float kRow = 26;
constexpr float kMargin = 10;
const Color kPanel{0.09f, 0.1f, 0.13f, 0.86f};
const Color kText{0.93f, 0.94f, 0.97f, 1};
const Color kDim{0.62f, 0.66f, 0.74f, 1};
const Color kAccent = Color::Hex(0xffc21a);

void Rect(DrawList& list, float x, float y, float w, float h, const Color& c) {
    UiDraw d;
    d.kind = UiDraw::Kind::Rect;
    d.rect = {x, y, w, h};
    d.color = c;
    list.ui.push_back(d);
}

// Text stays on one line and may shrink by up to 6 points to fit, but never below 8: size 15 can
// go down to 9, and size 13 only to 8.
void Words(DrawList& list, float x, float y, float w, float h, const std::string& text, const Color& c,
           int size = 15, TextAlign align = TextAlign::Left, bool bold = false) {
    UiDraw d;
    d.kind = UiDraw::Kind::Text;
    d.rect = {x, y, w, h};
    d.color = c;
    d.text = text;
    d.fontSize = size;
    d.align = align;
    d.wrap = false;
    d.bold = bold;
    d.autoSize = true;
    d.fontSizeMax = size;
    d.fontSizeMin = std::max(8, size - 6);
    list.ui.push_back(std::move(d));
}

/// The colour of the first mesh of a template, for its swatch in the palette.
bool SwatchOf(const GameObject& object, Color& out) {
    // An object's own material wins over its children's. One without a renderer or a material
    // falls through to the search below.
    if (const MeshRenderer* r = object.GetComponent<MeshRenderer>(); r && r->sharedMaterial()) {
        out = r->sharedMaterial()->color();
        return true;
    }
    // Children are searched depth first. When nothing is found the caller's colour is left as it
    // was, which is how the palette keeps its default.
    for (const auto& child : object.children())
        if (SwatchOf(*child, out)) return true;
    return false;
}

std::string ShownValue(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_float()) return WriteContentNumber(value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "on" : "off";
    // Integers, arrays and the rest are turned into text and parsed again, because the content
    // writer takes its own JSON type.
    return WriteContentValue(WriteJson::parse(value.dump()));
}

}  // namespace

// Reads the values afresh on each call and returns an empty list when nothing is selected. A row's
// position in the result is the index that hits and EditorLook::editingField use, so both refer to
// the same selection and order.
std::vector<InspectorField> InspectorFields(const LevelEditor& editor) {
    std::vector<InspectorField> out;
    const PlacedObject* selected = editor.selection();
    if (!selected) return out;
    const TypeRegistry& registry = editor.library().types();
    for (const auto& component : selected->object->components()) {
        const TypeInfo* type = registry.TypeOf(*component);
        // Components with no registered type are skipped. Transform is left out as well; Draw
        // shows the object's place as along and across instead.
        if (!type || type->category != TypeCategory::Component || type->name == "Transform") continue;
        for (const FieldInfo* f : registry.AllFields(*type)) {
            InspectorField row;
            row.type = type->name;
            row.field = f->name;
            row.kind = f->type.kind;
            const Json value = f->write(*component, registry);
            row.value = ShownValue(value);
            row.ranged = f->ranged;
            row.min = f->minValue;
            row.max = f->maxValue;
            // Only numbers set this; for other values it stays 0. The slider takes its position
            // from it, not from the shown text.
            if (value.is_number()) row.number = value.get<double>();
            switch (f->type.kind) {
                case FieldKind::Bool:
                case FieldKind::Int:
                case FieldKind::Float:
                case FieldKind::String: row.editable = true; break;
                // Enum names are copied in the registry's order. If the enum isn't registered, the
                // list stays empty.
                case FieldKind::Enum:
                    row.editable = true;
                    if (const EnumInfo* e = registry.FindEnum(f->type.typeName))
                        for (const auto& member : e->members) row.members.push_back(member.first);
                    break;
                // Other kinds are still listed, but not editable, so they are drawn dim and get no
                // value hit.
                default: break;
            }
            out.push_back(std::move(row));
        }
    }
    return out;
}

void EditorOverlay::Draw(const LevelEditor& editor, const EditorLook& look, int width, int height,
                         DrawList& list) {
    // Old rectangles must go first, or clicks would land on rows that have since moved or
    // vanished. This also ends the life of pointers HitAt returned earlier.
    hits_.clear();
    const float w = static_cast<float>(width), h = static_cast<float>(height);

    // The title bar.
    Rect(list, 0, h - 34, w, 34, kPanel);
    std::string title = "Editing " + editor.file() + (editor.dirty() ? "  (unsaved)" : "");
    if (editor.readOnly()) title = "Read-only: " + editor.file();
    Words(list, kMargin, h - 32, w - 2 * kMargin, 30, title, editor.readOnly() ? Color::Hex(0xff8a80) : kText, 16,
          TextAlign::Left, true);
    Words(list, kMargin, h - 32, w - 2 * kMargin, 30,
          std::string(look.trackView ? "track view" : "free camera") + "   T view  E play  P play from here  Ctrl+S save",
          kDim, 13, TextAlign::Right);

    // The palette.
    const float top = h - 34;
    const std::vector<std::string> palette = editor.Palette();
    // One row per template plus the heading, with a margin at both ends: 9 templates need 10 * 26
    // + 20 = 280 pixels, or less if the window is too short.
    const float paletteHeight = std::min(top, kRow * static_cast<float>(palette.size() + 1) + 2 * kMargin);
    Rect(list, 0, top - paletteHeight, kPaletteWidth, paletteHeight, kPanel);
    Words(list, kMargin, top - kMargin - kRow, kPaletteWidth - 2 * kMargin, kRow, "Palette", kDim, 14, TextAlign::Left, true);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The heading takes the first row, so entry 0 sits two rows down: with the top at 686, its
        // bottom edge is at 624.
        const float y = top - kMargin - kRow * static_cast<float>(i + 2);
        if (y < 0) break;
        const bool armed = palette[i] == look.armedTemplate;
        if (armed) Rect(list, 4, y, kPaletteWidth - 8, kRow - 2, Color{0.35f, 0.28f, 0.05f, 0.95f});
        Color swatch = kDim;
        if (const GameObject* t = editor.library().FindTemplate(palette[i])) SwatchOf(*t, swatch);
        // Forced opaque, so that a see-through material still gives a visible swatch.
        swatch.a = 1;
        Rect(list, kMargin, y + 5, 16, 16, swatch);
        Words(list, kMargin + 24, y, kPaletteWidth - 2 * kMargin - 24, kRow - 2, palette[i], armed ? kAccent : kText, 15);
        // The hit spans the panel's full width and the whole row, so there are no dead gaps
        // between entries. Its index is the position in editor.Palette().
        hits_.push_back({OverlayHit::Kind::PaletteEntry, {0, y, kPaletteWidth, kRow}, static_cast<int>(i)});
    }

    // The inspector.
    if (const PlacedObject* selected = editor.selection()) {
        const std::vector<InspectorField> fields = InspectorFields(editor);
        const float x = w - kInspectorWidth;
        std::size_t components = 0;
        // Adds one for each change of type between neighbouring rows, the same test that places
        // the headings below, so the height and the rows agree.
        for (std::size_t i = 0; i < fields.size(); ++i) components += i == 0 || fields[i].type != fields[i - 1].type;
        // The 3 counts the path, template and place rows. Five fields under two headings need 10
        // rows, or 280 pixels; the panel is cut off above the status line.
        const float panelHeight = std::min(top - 30, kRow * static_cast<float>(fields.size() + components + 3) + 2 * kMargin);
        Rect(list, x, top - panelHeight, kInspectorWidth, panelHeight, kPanel);
        float y = top - kMargin - kRow;
        Words(list, x + kMargin, y, kInspectorWidth - 2 * kMargin, kRow, selected->path, kAccent, 16, TextAlign::Left, true);
        y -= kRow;
        Words(list, x + kMargin, y, kInspectorWidth - 2 * kMargin, kRow, "copy of " + selected->templateName, kDim, 14);
        y -= kRow;
        const TrackPlace place = editor.PlaceOf(editor.selected());
        // Rounded to hundredths for display only: 12.3456 shows as 12.35.
        Words(list, x + kMargin, y, kInspectorWidth - 2 * kMargin, kRow,
              "along " + WriteContentNumber(std::round(place.distance * 100) / 100) + "   across " +
                  WriteContentNumber(std::round(place.across * 100) / 100),
              kText, 14);
        std::string lastType;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const InspectorField& f = fields[i];
            if (f.type != lastType) {
                y -= kRow;
                Words(list, x + kMargin, y, kInspectorWidth - 2 * kMargin, kRow - 2, f.type, kAccent, 13, TextAlign::Left, true);
                lastType = f.type;
            }
            y -= kRow;
            // Rows that would run into the status line are neither drawn nor clickable.
            if (y < 30) break;
            const float labelWidth = 170;
            Words(list, x + kMargin + 8, y, labelWidth - 12, kRow - 2, f.field, kDim, 13);
            const float vx = x + kMargin + labelWidth, vw = kInspectorWidth - 2 * kMargin - labelWidth;
            const bool typing = look.editingField == static_cast<int>(i);
            // While a ranged field is being typed into, it drops its slider and is drawn as text
            // like the others.
            if (f.ranged && !typing) {
                // For a range of 0 to 10, a value of 2.5 fills a quarter of the bar. Values
                // outside the range stop at its ends, and the tiny minimum avoids dividing by zero
                // when both limits are equal.
                const float fraction = static_cast<float>(std::clamp((f.number - f.min) / std::max(f.max - f.min, 1e-9), 0.0, 1.0));
                Rect(list, vx, y + 9, vw, 8, Color{0.25f, 0.27f, 0.33f, 1});
                Rect(list, vx, y + 9, vw * fraction, 8, kAccent);
                Rect(list, vx + vw * fraction - 3, y + 5, 6, 16, kText);
                Words(list, vx, y + 12, vw, kRow - 10, f.value, kText, 11, TextAlign::Right);
                // The hit covers exactly the bar's width, so a click's offset within it divided by
                // the width is a fraction of the range.
                hits_.push_back({OverlayHit::Kind::FieldSlider, {vx, y, vw, kRow}, static_cast<int>(i)});
                continue;
            }
            if (typing) Rect(list, vx - 2, y + 1, vw + 2, kRow - 4, Color{0.2f, 0.22f, 0.3f, 1});
            // The bar after the typed text stands for the cursor.
            Words(list, vx, y, vw, kRow - 2, typing ? look.typed + "|" : f.value, f.editable ? kText : kDim, 14);
            if (f.editable) hits_.push_back({OverlayHit::Kind::FieldValue, {vx, y, vw, kRow}, static_cast<int>(i)});
        }
    }

    // The status line.
    const std::string status = !look.status.empty() ? look.status
                               : editor.readOnly() ? editor.readOnlyReason()
                               : look.armedTemplate.empty()
                                   ? "Click to select, drag along the track (Shift: free), Del delete, Ctrl+D copy, Ctrl+Z undo"
                                   : "Click on the track to add a " + look.armedTemplate;
    Rect(list, 0, 0, w, 30, look.statusIsError || editor.readOnly() ? Color{0.45f, 0.04f, 0.05f, 0.9f} : kPanel);
    // Only the first line fits, so a longer error is cut at its first line break; with no break
    // the whole text is shown.
    Words(list, kMargin, 2, w - 2 * kMargin, 26, status.substr(0, status.find('\n')), kText, 14);
}

const OverlayHit* EditorOverlay::HitAt(float x, float y, int height) const {
    // The stored rectangles count up from the bottom: in a window 720 high, y 100 from the top
    // becomes 620.
    const float up = static_cast<float>(height) - y;
    for (const OverlayHit& hit : hits_)
        if (x >= hit.rect.x && x < hit.rect.x + hit.rect.width && up >= hit.rect.y && up < hit.rect.y + hit.rect.height)
            return &hit;
    return nullptr;
}

bool EditorOverlay::OnPanel(float x, float y, int width, int height) const {
    // These are the heights of the title bar and the status line in Draw, which record no hits of
    // their own. They have to change together.
    if (y < 34 || y > static_cast<float>(height) - 30) return true;
    if (HitAt(x, y, height)) return true;
    (void)width;
    return false;
}

}  // namespace rm::app
