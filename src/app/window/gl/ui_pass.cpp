/*
 * Paints the UI list as textured, coloured triangles gathered on the CPU. Draw sets the GL state
 * and walks the list in order; each element is built in shape_, Append copies it with its colour
 * into vertices_, and Flush sends those when the texture changes and once at the end. Elements are
 * not sorted by texture, since later ones must cover earlier ones, so a text between two icons
 * costs three draw calls. Init must succeed before Draw.
 */
#include "app/window/gl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace rm::app {
namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 600 becomes 600 / 800 * 2 - 1 = 0.5. Both
// have y up, so nothing is flipped.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace

// The names stay 0 until Init creates them, so a pass whose Init failed or never ran deletes
// nothing.
UiPass::~UiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (atlasTexture_) glDeleteTextures(1, &atlasTexture_);
}

bool UiPass::Init(std::string& error) {
    if (!program_.Build("ui", kUiVertex, kUiFragment, error)) return false;
    screenSize_ = program_.Uniform("uScreenSize");
    texture_ = program_.Uniform("uTexture");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);

    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas_.width(), atlas_.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, atlas_.pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// A texture change sends the waiting vertices first, while batchTexture_ still names the texture
// they belong to. An empty shape returns before that and does not split a batch.
void UiPass::Append(const std::vector<UiVertex>& shape, const Color& c, GLuint texture) {
    if (shape.empty()) return;
    if (texture != batchTexture_) Flush();
    batchTexture_ = texture;
    for (const UiVertex& v : shape)
        vertices_.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, c.r, c.g, c.b, c.a});
}

void UiPass::AppendRect(const UiDraw& d) {
    const IconAtlas::Cell* cell = d.sprite.empty() ? nullptr : atlas_.Find(d.sprite);
    shape_.clear();
    // Moves coordinates from 0..1 into the cell's part of the atlas: with a cell from 0.25 to 0.5,
    // 0.5 becomes 0.375.
    auto mapInto = [this](const IconAtlas::Cell& c) {
        for (UiVertex& v : shape_) v.uv = c.uvLo + v.uv * (c.uvHi - c.uvLo);
    };
    if (!cell) {
        AppendFilledRect(d, shape_);
        mapInto(atlas_.white());
    } else if (cell->sliced && d.fillMethod != FillMethod::Radial360) {
        // A bar fills by its length: the filled part is itself a rounded shape.
        const float fill = std::isnan(d.fillAmount) ? 0.f : math::Clamp01(d.fillAmount);
        // This branch builds its own quads without AppendFilledRect, so it repeats that function's
        // checks for NaN and empty sizes.
        if (fill <= 0 || d.rect.width <= 0 || d.rect.height <= 0) return;
        Vec2 lo(d.rect.x, d.rect.y), hi = lo + Vec2(d.rect.width, d.rect.height);
        const bool horizontal = d.fillMethod == FillMethod::Horizontal;
        const float length = (horizontal ? d.rect.width : d.rect.height) * fill;
        // Refers to the one edge that the fill moves. For x = 10, width 200 and fill 0.25 the
        // length is 50: origin 0 puts the right edge at 60, origin 1 puts the left edge at 160.
        float& cut = d.fillOrigin == 1 ? (horizontal ? lo.x : lo.y) : (horizontal ? hi.x : hi.y);
        cut = d.fillOrigin == 1 ? cut + (horizontal ? d.rect.width : d.rect.height) - length
                                : (horizontal ? lo.x : lo.y) + length;
        // Corners take at most half of each side, so opposite ones meet and never cross. A fill 6
        // pixels long with 8 pixel corners gets corners of 3.
        const float corner =
            std::min({cell->cornerPixels, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
        const float b = cell->borderUv;
        // The grid has three columns and three rows. Corners keep their pixel size while the
        // middle stretches, and the texture border b is used whole even when the corners had to
        // shrink.
        const float xs[4] = {lo.x, lo.x + corner, hi.x - corner, hi.x};
        const float ys[4] = {lo.y, lo.y + corner, hi.y - corner, hi.y};
        const float us[4] = {cell->uvLo.x, cell->uvLo.x + b, cell->uvHi.x - b, cell->uvHi.x};
        const float vs[4] = {cell->uvLo.y, cell->uvLo.y + b, cell->uvHi.y - b, cell->uvHi.y};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // The middle column or row has no extent when the corners meet, so it adds no
                // triangles.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const UiVertex a{{xs[i], ys[j]}, {us[i], vs[j]}};
                const UiVertex bb{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}};
                const UiVertex c{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}};
                const UiVertex e{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}};
                shape_.insert(shape_.end(), {a, bb, c, a, c, e});
            }
    } else {
        // Icons are drawn square, centred in their rectangle, as big as it allows.
        UiDraw square = d;
        // A sliced sprite with a radial fill also comes here and keeps its full rectangle. An icon
        // in a 100 x 40 rectangle becomes 40 x 40, moved right by 30, and its fill then cuts that
        // square.
        if (!cell->sliced) {
            const float side = std::min(d.rect.width, d.rect.height);
            square.rect.x += (d.rect.width - side) * 0.5f;
            square.rect.y += (d.rect.height - side) * 0.5f;
            square.rect.width = square.rect.height = side;
        }
        AppendFilledRect(square, shape_);
        mapInto(*cell);
    }
    Append(shape_, d.color, atlasTexture_);
}

// Relies on the program, vertex array and buffer that Draw has bound. New storage for each batch
// lets the GPU go on reading the previous one.
void UiPass::Flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++drawCalls_;
    vertices_.clear();
}

void UiPass::Draw(const DrawList& list, TextTextures& text, int screenWidth, int screenHeight) {
    drawCalls_ = 0;
    if (list.ui.empty()) return;
    glDisable(GL_DEPTH_TEST);
    // Fans that sweep clockwise face away under GL's default winding and would vanish with culling
    // on.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Text textures hold straight (not premultiplied) alpha, like every UI colour.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screenSize_, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    program_.Set(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    // The vertex array remembers the attribute layout but not this binding, which glBufferData in
    // Flush writes through.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    batchTexture_ = atlasTexture_;

    for (const UiDraw& d : list.ui) {
        // Written as a negation so that a NaN alpha is skipped too.
        if (!(d.color.a > 0.f)) continue;
        if (d.kind == UiDraw::Kind::Rect) {
            AppendRect(d);
            continue;
        }
        shape_.clear();
        TextTextures::Style style;
        style.size = d.fontSize;
        style.bold = d.bold;
        style.wrapWidth = d.wrap ? static_cast<int>(d.rect.width) : 0;
        style.align = d.align;
        if (d.autoSize)
            style.size =
                text.FitSize(d.text, style, d.fontSizeMin, d.fontSizeMax,
                             static_cast<int>(d.rect.width), static_cast<int>(d.rect.height));
        // The queued vertices refer to this texture until Flush, so TextTextures::EndFrame must
        // not run before Draw is done.
        const TextTextures::Entry* e = text.Get(d.text, style);
        if (!e) continue;
        const float w = static_cast<float>(e->width), h = static_cast<float>(e->height);
        float x = d.rect.x, y = d.rect.y;
        // Text larger than its rectangle is not clipped: 140 pixels centred in 100 start 20 to the
        // left and stick out 20 on both sides. Left and bottom alignment need no shift.
        if (d.align == TextAlign::Center) x += (d.rect.width - w) * 0.5f;
        if (d.align == TextAlign::Right) x += d.rect.width - w;
        if (d.verticalAlign == TextVerticalAlign::Middle) y += (d.rect.height - h) * 0.5f;
        if (d.verticalAlign == TextVerticalAlign::Top) y += d.rect.height - h;
        // Whole pixels keep the glyphs as sharp as SDL_ttf drew them.
        const Vec2 lo(std::round(x), std::round(y));
        shape_ = {{lo, {0, 0}}, {lo + Vec2(w, 0), {1, 0}}, {lo + Vec2(w, h), {1, 1}},
                  {lo, {0, 0}}, {lo + Vec2(w, h), {1, 1}}, {lo + Vec2(0, h), {0, 1}}};
        Append(shape_, d.color, e->texture);
    }
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace rm::app
