#pragma once
// SpriteRenderer: a flat picture in the world (zone rings on the ground), tinted by its colour.
// Its material carries the shader's extra inputs, such as the ring's arc "_Arc1".

#include <string>

#include "platform/render/renderer.h"

namespace rm {

class SpriteRenderer : public Renderer {
    RM_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;

    /// The sprite's asset name; empty draws a plain quad of the colour.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// Size in world units of the drawn quad (before the transform's scale).
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y) { flipX_ = x; flipY_ = y; }

private:
    std::string sprite_;
    Color color_ = Color::White();
    Vec2 size_{1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace rm
