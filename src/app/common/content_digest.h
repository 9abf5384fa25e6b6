#pragma once
// The digest that tells whether a replay runs on the content its recording was made on.

#include <cstdint>
#include <string>

namespace rm::app {

/// For a build played from content (the game, a mode): a digest of every regular file under DIR,
/// the folder it plays (its path within DIR and its bytes, a JSON file's without the whitespace
/// between its tokens, in path order; the game's folder without the modes' folders). For a build made in code: a digest of the build's name.
uint64_t ContentDigest(const std::string& build, const std::string& dir);

}  // namespace rm::app
