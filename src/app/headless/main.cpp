// railmag-headless: runs a build with no display and no sound device, as fast as it can.

#include <cstdio>
#include <string>

#include "app/common/builds.h"
#include "app/common/command_line.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/data_directory.h"
#include "platform/prefs/player_prefs.h"

using namespace rm;

namespace {

struct Options {
    std::string build;
    double seconds = 10;
    std::string dataDir;
    long seed = 0;
};

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.build = app::BuildNames().front();
    app::CommandLine cl("railmag-headless", "Runs a Railmag build headless for a number of seconds of game time.");
    cl.AddValue("--build", "NAME", "the build to run (" + Join(app::BuildNames()) + ")", [&](const std::string& v) {
        if (!app::MakeBuild(v)) return "no such build; builds are " + Join(app::BuildNames());
        o.build = v;
        return std::string();
    });
    cl.AddValue("--seconds", "N", "seconds of game time to run (default 10)", [&](const std::string& v) {
        return app::CommandLine::ParseDouble(v, 0, 1e7, o.seconds);
    });
    cl.AddValue("--data-dir", "DIR", "where the store and logs are written (default: the user's data directory)",
                [&](const std::string& v) {
                    if (v.empty()) return std::string("expected a directory");
                    o.dataDir = v;
                    return std::string();
                });
    cl.AddValue("--seed", "N", "seed of the random generator (default 0)", [&](const std::string& v) {
        return app::CommandLine::ParseInt(v, 0, 4294967295L, o.seed);
    });

    switch (cl.Parse(argc, argv)) {
        case app::CommandLine::Result::Help: std::fputs(cl.Usage().c_str(), stdout); return 0;
        case app::CommandLine::Result::Error:
            std::fprintf(stderr, "railmag-headless: %s\n", cl.error().c_str());
            return 2;
        case app::CommandLine::Result::Run: break;
    }

    const std::string dir = DataDirectory::Resolve(o.dataDir);
    if (!DataDirectory::Set(dir)) return 2;
    PlayerPrefs::Open(DataDirectory::File("prefs.json"));
    Random::InitState(static_cast<uint32_t>(o.seed));

    Engine engine;
    SceneManager::sceneLoaded().Add(&engine, [](const std::string& name) { Log::Info("scene loaded: " + name); });
    SceneManager::SetBuild(*app::MakeBuild(o.build));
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
