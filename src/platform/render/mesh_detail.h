#pragma once
// MeshDetail: how finely a mesh is cut. Kept apart so that a model's builder needs nothing else.

namespace rm {

/// How finely round shapes are cut: Low for ones that cover few pixels (software GL pays for
/// every triangle), Coarse for ones a dozen pixels across, where six sides look as round as 16.
/// Flat shapes are the same at every level; kinds with no coarse cut give their Low mesh.
/// The values run from finest to coarsest and count from 0 (the window indexes by them).
enum class MeshDetail { High, Low, Coarse };
inline constexpr int kMeshDetailCount = 3;

}  // namespace rm
