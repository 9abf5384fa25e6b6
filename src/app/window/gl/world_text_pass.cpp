/*
 * Draws texts as quads placed in the scene by their model matrix. For each text, Fit finds or
 * computes the line layout, Draw joins the lines into one string and gets a single texture for the
 * whole block, and QuadSize turns the texture's pixels into world units. Texts are drawn in list
 * order with one call each, or two when there is a shadow. Init must succeed before Draw.
 */
#include "app/window/gl/world_text_pass.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace rm::app {
namespace {

// The quad runs from -0.5 to 0.5, so adding 0.5 gives the texture coordinates and no second
// attribute is needed.
const char* kWorldTextVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform mat4 uMvp;
out vec2 vUv;
void main() {
    vUv = vec2(aPosition.x + 0.5, aPosition.y + 0.5);
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kWorldTextFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (t.a * uColor.a < 0.02) discard;
    fragColor = t * uColor;
}
)";

}  // namespace

WorldTextPass::~WorldTextPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

bool WorldTextPass::Init(std::string& error) {
    if (!program_.Build("world text", kWorldTextVertex, kWorldTextFragment, error)) return false;
    mvp_ = program_.Uniform("uMvp");
    color_ = program_.Uniform("uColor");
    texture_ = program_.Uniform("uTexture");
    // A unit quad in x and y; texture v runs up, as the text textures are stored.
    const float quad[] = {-0.5f, 0.5f, 0.5f, 0.5f,  0.5f,  -0.5f,
                          -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

// Weighs the channels by how bright they look, green most: yellow (1, 1, 0) gives 0.93 and casts a
// shadow, pure red gives 0.21 and does not.
bool WorldTextPass::CastsShadow(const Color& color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.6f;
}

// With a fitted size of 0.5 and scale 1, a pixel is 1/128 of a unit, so 256 x 64 pixels become 2 x
// 0.5. A box 1 wide halves both sides to 1 x 0.25, as one factor keeps the proportions. A box side
// of 0 or less sets no limit.
Vec2 WorldTextPass::QuadSize(const WorldTextDraw& draw, const TextFit& fit, int width,
                             int height) {
    if (width <= 0 || height <= 0 || !(fit.size > 0)) return {0, 0};
    const float unit = fit.size * fit.scale / static_cast<float>(kRasterSize);
    Vec2 size(static_cast<float>(width) * unit, static_cast<float>(height) * unit);
    float shrink = 1;
    if (draw.box.x > 0) shrink = std::min(shrink, draw.box.x / size.x);
    if (draw.box.y > 0) shrink = std::min(shrink, draw.box.y / size.y);
    return size * shrink;
}

// Colour and model matrix are not in the key, so a text that moves or fades keeps its layout. The
// reference is good only until the next call, which may clear the cache.
const TextFit& WorldTextPass::Fit(const WorldTextDraw& d, TextTextures& text) {
    std::string key = d.text;
    // Without autoSize the minimum height has no effect, so a fixed -1 keeps it from splitting the
    // cache.
    for (float v : {d.box.x, d.box.y, d.lineHeight, d.autoSize ? d.minLineHeight : -1.f}) {
        key += '/';
        key += std::to_string(v);
    }
    key += d.bold ? "b" : "";
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    TextFitRequest request;
    request.box = d.box;
    request.size = d.lineHeight;
    request.autoSize = d.autoSize;
    // Equal limits leave no range to search when autoSize is off.
    request.minSize = d.autoSize ? d.minLineHeight : d.lineHeight;
    request.maxSize = d.lineHeight;
    request.lineSkip = text.EmLineSkip(d.bold);
    const bool bold = d.bold;
    TextFit fit = FitText(d.text, request, [&text, bold](std::string_view line) {
        return text.EmWidth(std::string(line), bold);
    });
    // Counters and timers make many distinct texts; the layouts only need to outlive a few frames.
    if (fits_.size() > 4096) fits_.clear();
    return fits_.emplace(std::move(key), std::move(fit)).first->second;
}

void WorldTextPass::Draw(const DrawList& list, TextTextures& text) {
    drawCalls_ = 0;
    if (list.texts.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth is tested but not written, or the clear parts of a quad would hide what is drawn
    // behind it later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set(texture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    const Mat4 viewProjection = list.projection * list.view;
    for (const WorldTextDraw& d : list.texts) {
        if (d.text.empty() || !(d.color.a > 0.f) || !(d.lineHeight > 0.f)) continue;
        const TextFit& fit = Fit(d, text);
        if (fit.lines.empty()) continue;
        joined_.clear();
        for (std::size_t i = 0; i < fit.lines.size(); ++i) {
            if (i > 0) joined_ += '\n';
            joined_ += fit.lines[i];
        }
        TextTextures::Style style;
        // The raster size is the same for every line height, so equal line breaks and weight share
        // one texture, and QuadSize alone makes the text larger or smaller.
        style.size = kRasterSize;
        style.bold = d.bold;
        style.lineBreaks = true;
        style.align = TextAlign::Center;
        const TextTextures::Entry* e = text.Get(joined_, style);
        if (!e) continue;
        const Vec2 size = QuadSize(d, fit, e->width, e->height);
        glBindTexture(GL_TEXTURE_2D, e->texture);
        // The shadow goes first: neither quad writes depth, so the order of drawing puts the text
        // on top.
        if (CastsShadow(d.color)) {
            // Light text on a light road or sky needs an edge to read: the same glyphs, dark,
            // a little down and to the right and just behind.
            const float offset = kShadowOffset * fit.size * fit.scale;
            // Translating before scaling keeps the offset in the model's own units; the other way
            // round it would grow with the quad's size.
            const Mat4 under = glm::translate(d.model, Vec3(offset, -offset, 0.01f));
            program_.Set(mvp_, viewProjection * glm::scale(under, Vec3(size, 1)));
            glUniform4f(color_, 0.05f, 0.07f, 0.12f, kShadowAlpha * d.color.a);
            glDrawArrays(GL_TRIANGLES, 0, 6);
            ++drawCalls_;
        }
        program_.Set(mvp_, viewProjection * glm::scale(d.model, Vec3(size, 1)));
        glUniform4f(color_, d.color.r, d.color.g, d.color.b, d.color.a);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so leaving it off would break the next
    // frame's clear.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace rm::app
