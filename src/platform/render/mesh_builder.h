#pragma once
// MeshBuilder: every mesh a renderer can draw, built by code at three levels of detail: the
// built-in shapes (primitive_meshes.h) and the game's own models (model_meshes.h), which content
// names as MeshKind::Named with one of kNamedMeshNames. The window uploads each once.

#include "platform/render/mesh.h"
#include "platform/render/mesh_data.h"
#include "platform/render/named_meshes.h"

namespace rm {

/// How finely round shapes are cut: Low for ones that cover few pixels (software GL pays for
/// every triangle), Coarse for ones a dozen pixels across, where six sides look as round as 16.
/// Flat shapes are the same at every level; kinds with no coarse cut give their Low mesh.
/// The values run from finest to coarsest and count from 0 (the window indexes by them).
enum class MeshDetail { High, Low, Coarse };
inline constexpr int kMeshDetailCount = 3;

/// Whether the built-in shape KIND has a cut of its own at Coarse, fewer triangles than at Low.
bool HasCoarseCut(MeshKind kind);

/// The built-in shape KIND; empty for MeshKind::Named.
MeshData BuildPrimitive(MeshKind kind, MeshDetail detail = MeshDetail::High);
/// The model kNamedMeshNames[INDEX]; empty for an index past the list.
MeshData BuildNamedMesh(std::size_t index, MeshDetail detail = MeshDetail::High);
/// Whichever of the two MESH is; empty for a name no model has.
MeshData BuildMesh(const Mesh& mesh, MeshDetail detail = MeshDetail::High);

}  // namespace rm
