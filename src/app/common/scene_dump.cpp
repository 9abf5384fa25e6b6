/*
 * Reads one scene file, loads its content folder, builds the scene in memory and writes it to
 * stdout as text; every fault goes through fail, which gives exit code 1.
 */
#include "app/common/scene_dump.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/common/content_setup.h"
#include "platform/content/content_files.h"
#include "platform/content/scene_loader.h"
#include "platform/content/tree_dump.h"
#include "platform/core/scene.h"

namespace rm::app {

std::string ContentFolderOfScene(const std::string& sceneFile) {
    // "game/scenes/a" gives "game". For "scenes/a" or a bare "a" there is no folder above to name,
    // so the current one is used.
    const std::filesystem::path scenes = std::filesystem::path(sceneFile).parent_path();
    return scenes.has_parent_path() ? scenes.parent_path().string() : std::string(".");
}

int RunSceneDump(const std::string& file, const std::string& dir, const std::string& program) {
    auto fail = [&program](const std::string& why) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
        return 1;
    };
    std::string text;
    if (std::string why; !ReadTextFile(file, text, &why)) return fail(file + ": " + CannotBeRead(why));
    ContentLibrary library;
    RegisterContentTypes(library.types());
    std::vector<ContentError> errors;
    // The folder's own scenes are not read: a level being edited next to this one stops nothing.
    if (!library.LoadFolder(dir, errors))
        return fail("the content in " + dir + " was refused:\n" + FormatErrors(errors));
    Scene scene(file, -1);
    // Errors are looked at even when the build reports success, so a scene with any fault is never
    // printed.
    if (!BuildSceneFromText(scene, text, file, library, errors) || !errors.empty())
        return fail(file + " does not build:\n" + FormatErrors(errors));
    const std::string dump = DumpSceneText(scene, library.types());
    // Written by size, so percent signs in the text mean nothing.
    std::fwrite(dump.data(), 1, dump.size(), stdout);
    return 0;
}

}  // namespace rm::app
