#pragma once
// MeshBuilder: every mesh a renderer can draw, at three levels of detail: the built-in shapes
// (primitive_meshes.h), made here, and the models content names as MeshKind::Named, which come
// from the ModelLibrary the game fills (model_library.h).

#include "platform/render/mesh.h"
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_detail.h"

namespace rm {

/// Whether the built-in shape KIND has a cut of its own at Coarse, fewer triangles than at Low.
bool HasCoarseCut(MeshKind kind);

/// The built-in shape KIND; empty for MeshKind::Named.
MeshData BuildPrimitive(MeshKind kind, MeshDetail detail = MeshDetail::High);
/// Whichever MESH is: a built-in shape, or its model from ModelLibrary::Shared() (empty when
/// no model has its name).
MeshData BuildMesh(const Mesh& mesh, MeshDetail detail = MeshDetail::High);

}  // namespace rm
