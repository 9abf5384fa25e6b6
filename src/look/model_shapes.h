#pragma once
// The shapes of the game's own models, built by code (no model files). Sizes fit the unit box
// (-0.5..0.5 on every axis) unless said, so a transform's scale sizes them like the built-in cube.
// models.cpp registers them by name; the plain shapes they stand beside (rounded boxes, arches)
// are the engine's (platform/render/primitive_meshes.h).

#include "platform/render/mesh_data.h"

namespace rm::look {

/// A coin facing -z: a disc of diameter 1 and thickness 1 in z with a raised rim and a bevel.
MeshData Coin(int sides);
/// A cartridge lying along z with its tip at +z, in the unit box: made for a scale of 1 x 1 x 3
/// (diameter to length), so a transform scaled (d, d, 3d) shows it in its true shape. A rim and
/// a groove at the base, a straight case, and a rounded pointed head. SIDES around, NOSE_ROWS
/// along the head's curve. Without RIM the base is a plain flat end: the rim and groove are a few
/// pixels that cost half the triangles once the bullet is small on screen.
MeshData Bullet(int sides, int noseRows, bool rim = true);

/// A gate's frame in the unit box: two posts and a bar over them, edges rounded, open in the
/// middle. Made for a scale of kWidth x kHeight x kDepth (below), at which the posts and the bar
/// have their true widths and a gate's panel (2.95 x 2.9, from 0.1 over the frame's base) fits.
struct GateFrameSize {
    static constexpr float kWidth = 3.45f, kHeight = 3.4f, kDepth = 0.3f;
    static constexpr float kPost = 0.25f, kBar = 0.3f;  // a post's width, the bar's height
    static constexpr float kOpeningWidth = kWidth - 2 * kPost;
    static constexpr float kOpeningHeight = 3.06f;
};
MeshData GateFrame(int segments);

/// A horseshoe magnet: a round tube bent into a U that opens downward, its two pole ends (the
/// lowest POLE share of each leg) and their end faces in POLE_COLOR, the rest in BODY_COLOR.
/// Fills the unit box in x and y; the tube is 0.24 thick in z.
MeshData Magnet(Color bodyColor, Color poleColor, int sides, int segments);

}  // namespace rm::look

namespace rm::look {

/// Flat ground for the scenery: the unit square at y = 0 (x and z from -0.5 to 0.5), facing up,
/// cut into CELLS x CELLS squares so that fog, which is worked out per vertex, fades it evenly.
MeshData Meadow(int cells);

}  // namespace rm::look
