#pragma once
// Scene files: {"objects": [ ...objects, see object_reader.h... ]}. A scene is read whole into
// the new Scene the SceneManager hands its builder, references resolved across the scene, and
// refused with every error when anything is wrong; the objects wake up only when the scene goes
// live, in the engine's order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_library.h"
#include "platform/core/scene_manager.h"

namespace rm {

/// Builds scene JSON J (from FILE, as messages name it) into SCENE. False with ERRORS filled when
/// anything is wrong; SCENE then holds a partial tree for the caller to throw away.
bool BuildScene(Scene& scene, const Json& j, const std::string& file, const ContentLibrary& library,
                std::vector<ContentError>& errors);
/// The same from the file's text.
bool BuildSceneFromText(Scene& scene, std::string_view text, const std::string& file,
                        const ContentLibrary& library, std::vector<ContentError>& errors);

/// A builder that reads PATH each time the scene loads, so a reload picks up the file's latest
/// version. The library is shared so that it outlives every scene built from it.
SceneBuilder SceneFileBuilder(std::shared_ptr<const ContentLibrary> library, std::string path);

/// The build list of the library's build.json, each scene read from its file when loaded.
BuildList ContentBuildList(std::shared_ptr<const ContentLibrary> library);

}  // namespace rm
