#pragma once
// railmag-headless --resave SCENE: loads scene file SCENE through the level editor's model and
// saves it again unchanged. A shipped scene comes back byte for byte; a scene that does not is
// a fault in the content writer (the test over every build's scenes says which).

#include <string>

namespace rm::app {

/// Resaves scene FILE of content folder DIR. Returns the exit code: 0 when saved (and says on
/// stdout whether the bytes stayed the same), 1 with the reason on stderr.
int RunResave(const std::string& file, const std::string& dir, const std::string& program);

}  // namespace rm::app
