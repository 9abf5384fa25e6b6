#pragma once
// What the level editor draws over the level: the palette of templates on the left, the
// inspector of the selected object on the right (its place on the track and every field of its
// components, a ranged number as a slider), the title and the status line. It also keeps where
// each of those sits, for the window to hit-test a click. No GL here.

#include <string>
#include <vector>

#include "app/editor/level_editor.h"
#include "app/window/gl/draw_list.h"
#include "platform/content/field_type.h"

namespace rm::app {

/// One field of the selected object as the inspector shows it.
struct InspectorField {
    std::string type;   // the component's registered type
    std::string field;  // the field's name
    FieldKind kind = FieldKind::Int;
    std::string value;  // as content writes it
    bool ranged = false;
    double min = 0, max = 0, number = 0;
    std::vector<std::string> members;  // an enum's, in order
    bool editable = false;             // numbers, text, switches and enums
};

/// The fields of the selected object's own components, in their registration order.
std::vector<InspectorField> InspectorFields(const LevelEditor& editor);

/// The window's editing state the overlay shows.
struct EditorLook {
    std::string armedTemplate;  // the palette entry the next click on the track adds
    int editingField = -1;      // the inspector field being typed into
    std::string typed;
    std::string status;
    bool statusIsError = false;
    bool trackView = false;
    bool playing = false;
};

struct OverlayHit {
    enum class Kind { PaletteEntry, FieldValue, FieldSlider } kind = Kind::PaletteEntry;
    ScreenRect rect;  // pixels, origin bottom left
    int index = 0;    // palette entry or inspector field
};

class EditorOverlay {
public:
    /// Appends the overlay to LIST for a WIDTH x HEIGHT window.
    void Draw(const LevelEditor& editor, const EditorLook& look, int width, int height, DrawList& list);
    /// What is at pixel (X, Y) (Y from the top), or null; as last drawn.
    const OverlayHit* HitAt(float x, float y, int height) const;
    /// True when pixel (X, Y) (Y from the top) is on a panel, not on the level.
    bool OnPanel(float x, float y, int width, int height) const;

    static constexpr float kPaletteWidth = 220;
    static constexpr float kInspectorWidth = 340;

private:
    std::vector<OverlayHit> hits_;
};

}  // namespace rm::app
