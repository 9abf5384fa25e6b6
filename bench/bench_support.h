#pragma once
// What several benchmarks share: where the shipped content is, and whether Mesa's shader cache
// was warm (it compiles shaders about three times slower when empty, so a GL figure says which).

#include <string>

namespace rm::bench {

/// The shipped content: $RAILMAG_SOURCE_DIR/content, else found as the game finds it (beside the
/// program: share/railmag/content in an installed or a build tree, or content/).
std::string ContentDir();
/// Whether ~/.cache/mesa_shader_cache holds anything.
bool ShaderCacheWarm();
/// A folder for a benchmark's preference store: /dev/shm when the machine has it (a store synced
/// to disk at every coin would measure the disk), else the temporary folder.
std::string StoreFolder();
/// CPU seconds the whole process has used so far, on all its threads.
double ProcessCpuSeconds();

}  // namespace rm::bench
