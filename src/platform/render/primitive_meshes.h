#pragma once
// The built-in shapes, in the usual sizes: cube 1 x 1 x 1; sphere of diameter 1; cylinder and
// capsule of diameter 1 and height 2 along y; plane 10 x 10 in x and z facing +y; quad 1 x 1 in
// x and y facing -z (towards a camera looking along +z). All centred on the origin.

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

}  // namespace rm::meshes
