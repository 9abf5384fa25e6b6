#pragma once
// The build list, build.json at the top of a content folder:
//
//   {"scenes": [{"name": "Level 1", "file": "scenes/level1.json"}, ...],
//    "layers": {"Player": 8, "Ground": 9},
//    "base": "../.."}
//
// "base" is read with the folder's files (ReadContentFolder); here only its form is checked.

#include <map>
#include <string>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/content/read_context.h"

namespace rm {

/// Reads build list J into SCENES (in order) and LAYERS (by name), reporting every fault to CTX.
/// A scene or layer at fault is left out; LAYERS starts as what the list has read so far.
void ReadBuildList(const Json& j, ReadContext& ctx, std::vector<SceneEntry>& scenes,
                   std::map<std::string, int, std::less<>>& layers);

}  // namespace rm
