/*
 * Turns the run options into a scene list: a content build is loaded and checked from its folder,
 * and another name goes to MakeBuild.
 */
#include "app/common/build_choice.h"

#include <cstdio>

#include "app/common/builds.h"
#include "app/common/game_modes.h"
#include "platform/content/scene_loader.h"

namespace rm::app {

std::optional<BuildList> ChooseBuild(RunOptions& run, const ContentOptions& content,
                                     const std::string& program,
                                     std::shared_ptr<ContentLibrary>* libraryOut) {
    if (run.build.empty()) run.build = kContentBuild;
    // An unknown name comes back as nullopt with nothing printed here.
    if (!IsContentBuild(run.build)) return MakeBuild(run.build);
    std::string error;
    const std::string dir = ContentDirOf(run.build, content.dir);
    std::shared_ptr<ContentLibrary> library = LoadContent(dir, error);
    if (!library) {
        std::fprintf(stderr, "%s\n%s: the content in %s was refused\n", error.c_str(),
                     program.c_str(), dir.c_str());
        return std::nullopt;
    }
    // Reached only after a successful load, so a refused folder leaves the caller's pointer as it
    // was.
    if (libraryOut) *libraryOut = library;
    return ContentBuildList(library);
}

}  // namespace rm::app
