#pragma once
// DrawList: one frame as the GL renderer sees it, filled from the scene without any GL call.
// Meshes are drawn through the camera with one directional light; the UI on top in screen
// pixels (origin bottom left) in the order given.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/screen.h"
#include "platform/math/math.h"
#include "platform/render/model_id.h"

namespace rm::app {

/// The meshes the renderer draws, as one dense index the instanced pass sorts by: the built-in
/// shapes in rm::MeshKind's order, then the models of rm::ModelLibrary::Shared() in id order
/// (sizes in platform/render/primitive_meshes.h and in each model's builder).
enum class MeshKind : int32_t {
    None = -1,  // draws nothing: a name no model has
    Cube,       // 1 x 1 x 1, centred
    Sphere,     // diameter 1
    Cylinder,   // diameter 1, height 2, along y
    Capsule,    // diameter 1, height 2, along y
    Plane,      // 10 x 10 in x and z, facing +y
    Quad,       // 1 x 1 in x and y, facing -z (towards a camera looking along +z)
    FirstModel,  // FirstModel + id draws the model whose ModelId is id
};

/// The kind that draws model ID; MeshKind::None for a null id.
constexpr MeshKind ModelMeshKind(ModelId id) {
    return id ? static_cast<MeshKind>(static_cast<int32_t>(MeshKind::FirstModel) + id.index)
              : MeshKind::None;
}
/// The model a kind past the built-in shapes draws; a null id for a built-in shape or None.
constexpr ModelId MeshKindModel(MeshKind kind) {
    const int32_t k = static_cast<int32_t>(kind) - static_cast<int32_t>(MeshKind::FirstModel);
    return k >= 0 ? ModelId{k} : ModelId{};
}
/// The kind that draws the model called NAME in ModelLibrary::Shared(); None when there is none.
MeshKind NamedMeshKind(std::string_view name);

struct MeshDraw {
    MeshKind kind = MeshKind::Cube;
    Mat4 model{1.f};
    Color color;
    // 0: lit by the light; 1: shows its own colour whatever the light (pickups, sparks).
    float emissive = 0;
    // A round spot with a soft edge cut out of the mesh's 0..1 texture square (shadows, sparks).
    bool softDisc = false;
    // Above 0: an outline shell, the mesh pushed out by this many pixels and seen from inside.
    float outlinePixels = 0;
};

/// Text standing in the world: MODEL places the text's box (centre, facing -z like a Quad, scale
/// included); lines are LINE_HEIGHT world units high. With autoSize that is the largest line
/// height, and the text takes the largest from MIN_LINE_HEIGHT up at which it fits the box.
struct WorldTextDraw {
    std::string text;
    Mat4 model{1.f};
    Vec2 box{2, 1};
    float lineHeight = 1;
    bool autoSize = false;
    float minLineHeight = 0;
    Color color;
    bool bold = true;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct UiDraw {
    enum class Kind { Rect, Text } kind = Kind::Rect;
    ScreenRect rect;  // pixels, origin bottom left
    Color color;
    // Rect: how much of it is filled, from which side (0: left / bottom / top for radial).
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Text.
    // Rect: the sprite's name; empty or unknown draws a plain rectangle. Sliced ones keep their
    // corners' size however large the rectangle is.
    std::string sprite;
    bool sliced = false;
    std::string text;
    int fontSize = 32;  // pixels
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool bold = false;
    bool wrap = true;
    // With autoSize the largest size from fontSizeMin to fontSizeMax that fits the rectangle.
    bool autoSize = false;
    int fontSizeMin = 18, fontSizeMax = 72;
};

/// Text read from its top left, wrapped and sized to fit RECT: the largest size from MIN_SIZE to
/// MAX_SIZE pixels that fits (MIN_SIZE when MAX_SIZE is smaller). The overlays' status lines.
inline UiDraw TextBlock(const ScreenRect& rect, const Color& color, std::string text, int minSize, int maxSize) {
    UiDraw d;
    d.kind = UiDraw::Kind::Text;
    d.rect = rect;
    d.color = color;
    d.text = std::move(text);
    d.align = TextAlign::Left;
    d.verticalAlign = TextVerticalAlign::Top;
    d.wrap = true;
    d.autoSize = true;
    d.fontSizeMin = minSize;
    d.fontSizeMax = std::max(minSize, maxSize);
    d.fontSize = d.fontSizeMax;
    return d;
}

struct DrawList {
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Vec3 lightDirection{-0.3f, -1.f, 0.5f};  // the way the light travels
    Color lightColor{1.f, 0.97f, 0.9f, 1.f};
    Color skyAmbient{0.45f, 0.5f, 0.6f, 1.f};
    Color groundAmbient{0.25f, 0.22f, 0.2f, 1.f};
    Color clearColor = Color::Hex(0x7fb6e8);
    // The background fades from the horizon colour (the clear colour) up to SKY_TOP; meshes fade
    // into the horizon colour from FOG_START to FOG_END world units from the camera.
    Color skyTop = Color::Hex(0x3d7fd6);
    float fogStart = 60, fogEnd = 170;
    Vec3 cameraPosition{0, 0, 0};
    std::vector<MeshDraw> meshes;
    std::vector<WorldTextDraw> texts;
    std::vector<UiDraw> ui;

    void Clear() {
        meshes.clear();
        texts.clear();
        ui.clear();
    }
};

}  // namespace rm::app
