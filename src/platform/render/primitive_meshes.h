#pragma once
// The built-in shapes, in the usual sizes: cube 1 x 1 x 1; sphere of diameter 1; cylinder and
// capsule of diameter 1 and height 2 along y; plane 10 x 10 in x and z facing +y; quad 1 x 1 in
// x and y facing -z (towards a camera looking along +z). All centred on the origin.
//
// Beside them the shapes that models are put together from (model_description.h), each in the
// unit box (-0.5..0.5 on every axis): a cone, a ring, a half ring and a box with rounded edges.

#include "platform/render/mesh_data.h"

namespace rm::meshes {

MeshData Cube();
/// SIDES around y, RINGS from pole to pole.
MeshData Sphere(int sides, int rings);
MeshData Cylinder(int sides);
/// RINGS across both round ends together.
MeshData Capsule(int sides, int rings);
MeshData Plane();
MeshData Quad();

/// A cone standing on y: a base of diameter 1 at y = -0.5, its tip at y = 0.5; SIDES around.
MeshData Cone(int sides);
/// A ring lying round y, 1 across on the outside: THICKNESS the tube's diameter as a share of
/// the ring's outer radius (at 1 the hole closes; clamped to 0.02..1), SIDES around y and
/// TUBE_SIDES round the tube.
MeshData Torus(float thickness, int sides, int tubeSides);
/// Half a ring standing on the x axis: an arch from (-0.5, -0.5) over (0, 0.5) to (0.5, -0.5),
/// INNER the inner half-width as a share of the outer (0 to 1), round in z; flat where it stands.
MeshData Arch(float inner, int sides, int segments);
/// A unit cube with its edges and corners rounded by RADIUS (0 to 0.5), SEGMENTS per quarter.
MeshData RoundedBox(float radius, int segments);

}  // namespace rm::meshes
