// railmag-headless: runs a build with no display and no sound device, as fast as it can.

#include <cstdio>
#include <string>

#include "app/common/builds.h"
#include "app/common/command_line.h"
#include "app/common/content_setup.h"
#include "app/common/run_options.h"
#include "platform/content/scene_loader.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"

using namespace rm;

int main(int argc, char** argv) {
    app::RunOptions o;
    app::CommandLine cl("railmag-headless", "Runs a Railmag build headless for a number of seconds of game time.");
    app::AddRunFlags(cl, o, "seconds of game time to run (default 10)");
    o.build.clear();  // not given: the content build when the content folder has one, else the first
    app::ContentOptions content;
    app::AddContentFlags(cl, content);

    switch (cl.Parse(argc, argv)) {
        case app::CommandLine::Result::Help: std::fputs(cl.Usage().c_str(), stdout); return 0;
        case app::CommandLine::Result::Error:
            std::fprintf(stderr, "railmag-headless: %s\n", cl.error().c_str());
            return 2;
        case app::CommandLine::Result::Run: break;
    }
    if (content.validate) return app::RunValidate(content, "railmag-headless");
    if (o.build.empty()) o.build = app::HasContentBuild(content.dir) ? app::kContentBuild : app::BuildNames().front();

    // Content is read before anything is touched, so a bad file leaves the store as it was.
    std::shared_ptr<ContentLibrary> library;
    if (o.build == app::kContentBuild) {
        std::string error;
        library = app::LoadContent(content.dir, error);
        if (!library) {
            std::fprintf(stderr, "%s\nrailmag-headless: the content in %s was refused\n", error.c_str(),
                         content.dir.c_str());
            return 3;
        }
    }

    const std::string dir = app::PrepareRun(o);
    if (dir.empty()) return 2;

    Engine engine;
    SceneManager::sceneLoaded().Add(&engine, [](const std::string& name) { Log::Info("scene loaded: " + name); });
    SceneManager::SetBuild(library ? ContentBuildList(library) : *app::MakeBuild(o.build));
    // A scene that cannot be built ends the run (exit 3) instead of playing on in the old one.
    SceneManager::loadFailed().Add(&engine, [](const std::string&) { Application::Quit(); });
    char banner[512];
    std::snprintf(banner, sizeof banner, "railmag-headless: build %s, %g s of game time, seed %ld, data in %s",
                  o.build.c_str(), o.seconds, o.seed, dir.c_str());
    Log::Info(banner);
    SceneManager::LoadScene(0);
    const int64_t frames = engine.RunFor(o.seconds);
    char summary[160];
    std::snprintf(summary, sizeof summary, "railmag-headless: ran %lld frames, %.2f s of game time, ended in '%s'",
                  static_cast<long long>(frames), Time::time(), SceneManager::GetActiveScene().name().c_str());
    Log::Info(summary);
    PlayerPrefs::Close();
    return SceneManager::lastLoadError().empty() ? 0 : 3;
}
