#pragma once
// The content check behind --validate: every file of a content folder is read as the game would
// read it (build.json, assets, templates, every scene built into a scene that never goes live),
// and every fault is reported as "<file>: <json pointer>: <what was expected>".

#include <string>
#include <vector>

#include "platform/content/content_library.h"

namespace rm {

/// What becomes of the scenes the check builds: thrown away (a check alone), or kept in the
/// library for their first load when everything was good (a check before play).
enum class CheckedScenes { Discard, KeepForLoad };

/// Checks the content folder PATH (or, when PATH is a file inside one, that file) with LIBRARY's
/// registry; LIBRARY holds the folder's assets and templates afterwards when they were good.
std::vector<ContentError> ValidateContent(ContentLibrary& library, const std::string& path,
                                          CheckedScenes scenes = CheckedScenes::Discard);

/// The same over files already read; ROOT is how their folder is shown.
std::vector<ContentError> ValidateContentFiles(ContentLibrary& library, const std::vector<ContentFile>& files,
                                               const std::string& root,
                                               CheckedScenes scenes = CheckedScenes::Discard);

}  // namespace rm
