// railmag-headless: runs a build with no display and no sound device, as fast as it can.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/balance/balance_merge.h"
#include "app/balance/balance_run.h"
#include "app/common/profile_csv.h"
#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/common/builds.h"
#include "app/common/command_line.h"
#include "app/common/content_location.h"
#include "app/common/content_setup.h"
#include "app/common/developer_page_switch.h"
#include "app/common/engine_run.h"
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "app/common/mode_flags.h"
#include "app/common/run_report.h"
#include "app/common/run_options.h"
#include "app/common/scene_dump.h"
#include "app/common/scene_load_log.h"
#include "app/common/session_setup.h"
#include "app/common/tuning_flag.h"
#include "app/editor/resave.h"
#include "app/headless/replay.h"
#include "modes/runner_gate/level_end_builder.h"
#include "platform/content/scene_loader.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"

using namespace rm;

namespace {

constexpr const char* kProgram = "railmag-headless";

/// A step that may end the run: the exit code it ends it with, or nothing to go on.
using Stop = std::optional<int>;

/// What the command line asks for.
struct HeadlessFlags {
    app::RunOptions run;
    app::ContentOptions content;
    app::BotOptions bot;
    app::BalanceOptions balance;
    std::vector<std::string> tuning;
    bool strictTuning = false;
    std::string levelEndScene, dumpScene, resaveScene;
    app::SessionOptions session;
};

/// A flag's parser that keeps a scene file's name in INTO.
std::function<std::string(const std::string&)> SceneFileInto(std::string& into) {
    return [&into](const std::string& v) {
        if (v.empty()) return std::string("expected a scene file");
        into = v;
        return std::string();
    };
}

void AddHeadlessFlags(app::CommandLine& cl, HeadlessFlags& f) {
    app::AddRunFlags(cl, f.run, "seconds of game time to run (default 10)");
    f.run.build.clear();  // not given: the game from its content folder
    app::AddContentFlags(cl, f.content);
    app::AddBotFlags(cl, f.bot);
    app::AddBalanceFlags(cl, f.balance);
    app::AddTuningFlags(cl, f.tuning, f.strictTuning);
    cl.AddValue("--build-level-end", "SCENE",
                "write the level-end obstacle fields of scene file SCENE from their EndGameManager fields, "
                "the sign at a new player's distance, and exit",
                SceneFileInto(f.levelEndScene));
    cl.AddValue("--dump-scene", "FILE",
                "build scene file FILE (from --content, or the folder its scenes/ folder is in) and print every "
                "object, component and field it builds, and exit",
                SceneFileInto(f.dumpScene));
    cl.AddValue("--resave", "SCENE",
                "load scene file SCENE through the level editor and save it unchanged (it stays the same bytes), "
                "and exit",
                SceneFileInto(f.resaveScene));
    app::AddRecordFlag(cl, f.session);
    app::AddReplayFlags(cl, f.session, "play the recorded session FILE again, as fast as it runs");
}

/// The runs that work on files and exit: joining balance shards, writing a level end, dumping
/// or resaving a scene.
Stop RunFileTool(const HeadlessFlags& f) {
    if (!f.balance.merge.empty()) {
        if (f.balance.enabled) {
            std::fprintf(stderr, "%s: --balance-merge joins the shards of a run; leave out --balance\n", kProgram);
            return 2;
        }
        return app::RunBalanceMerge(f.balance.merge, f.balance.csv);
    }
    if (!f.levelEndScene.empty()) {
        // The scene's content folder is the one its scenes/ folder is in.
        const std::filesystem::path scenes = std::filesystem::path(f.levelEndScene).parent_path();
        const std::string folder = scenes.has_parent_path() ? scenes.parent_path().string() : std::string(".");
        return RunLevelEndBuilder(f.levelEndScene, folder, 0.f, &app::RegisterContentTypes);
    }
    if (!f.dumpScene.empty())
        return app::RunSceneDump(f.dumpScene,
                                 f.content.dir.empty() ? app::ContentFolderOfScene(f.dumpScene) : f.content.dir,
                                 kProgram);
    if (!f.resaveScene.empty())
        return app::RunResave(f.resaveScene,
                              f.content.dir.empty() ? app::ContentFolderOfScene(f.resaveScene) : f.content.dir,
                              kProgram);
    return std::nullopt;
}

int Replay(const app::CommandLine& cl, HeadlessFlags& f, const char* argv0) {
    // Everything that shapes the run comes from the recording.
    if (std::string why = app::ReplayFlagFault(cl); !why.empty()) {
        std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
        return 2;
    }
    return app::RunReplay(f.session, f.content, f.run, argv0);
}

/// Finds the build's content, checks it (--validate ends there) and reads it into LIBRARY (none
/// for a build made in code), with the --set changes made.
Stop ReadContent(HeadlessFlags& f, const char* argv0, std::shared_ptr<ContentLibrary>& library) {
    if (f.run.build.empty()) f.run.build = app::kContentBuild;
    if (!app::ResolveContentDir(f.content, f.run.build, argv0, kProgram)) return 3;
    if (f.content.validate) return app::RunValidate(f.content, f.run.build, kProgram);
    // Content is read before anything is touched, so a bad file leaves the store as it was.
    const std::string contentDir = app::ContentDirOf(f.run.build, f.content.dir);
    if (app::IsContentBuild(f.run.build)) {
        std::string error;
        library = app::LoadContent(contentDir, error);
        if (!library) {
            std::fprintf(stderr, "%s\n%s: the content in %s was refused\n", error.c_str(), kProgram,
                         contentDir.c_str());
            return 3;
        }
    }
    if (!app::ApplyTuning(library.get(), f.tuning, f.strictTuning, f.run.build, kProgram)) return 2;
    return std::nullopt;
}

int Balance(HeadlessFlags& f, const std::shared_ptr<ContentLibrary>& library) {
    if (!f.session.record.empty()) {
        std::fprintf(stderr, "%s: --record records one run, and --balance plays many\n", kProgram);
        return 2;
    }
    if (!library) {
        std::fprintf(stderr, "%s: --balance plays the content build (found none in %s)\n", kProgram,
                     f.content.dir.c_str());
        return 2;
    }
    if (!app::BotPlays(f.run.build)) {
        std::fprintf(stderr, "%s: --balance cannot play build %s: the bot has no play of it\n", kProgram,
                     f.run.build.c_str());
        return 2;
    }
    if (!f.bot.levelsGiven) f.bot.first = 1, f.bot.last = 30;
    f.balance.tuning = f.tuning;
    return app::RunBalance(f.balance, f.bot, f.run, library);
}

/// Opens the data directory and the store (a bot's fresh one, stocked for its first level) into DIR.
Stop PrepareStore(HeadlessFlags& f, const ContentLibrary* library, std::string& dir) {
    if (f.bot.enabled && !library) {
        std::fprintf(stderr, "%s: --bot plays the content build (found none in %s)\n", kProgram,
                     app::ContentDirOf(f.run.build, f.content.dir).c_str());
        return 2;
    }
    if (f.bot.enabled && !app::ChooseBotDataDir(f.run)) return 2;
    dir = app::PrepareRun(f.run);
    if (dir.empty()) return 2;
    if (f.bot.enabled) app::PrepareBotStore(f.bot.first, library);
    return std::nullopt;
}

/// Plays SECONDS of game time, with a player's first touch on the start area when TAP_START; 0,
/// or 3 when a scene could not be built.
int PlaySeconds(Engine& engine, double seconds, bool tapStart) {
    // Game time stands still while the game is paused; a run still ends after this many frames.
    const auto frameCap = [](double s) { return static_cast<int64_t>(s * 600) + 600; };
    int64_t frames = 0;
    if (tapStart) {
        // A player's first touch, a second in: on the start area, which fills the screen.
        frames += engine.RunFor(std::min(1.0, seconds), 1.0 / 60, frameCap(1));
        if (Time::time() < seconds && !Application::isQuitRequested()) {
            InputSystem* input = engine.GetSystem<InputSystem>();
            Log::Info("railmag-headless: tapping the start area");
            input->Press(Screen::width() * 0.5f, Screen::height() * 0.6f);
            engine.Step(1.0 / 60);
            input->Release();
            frames += 1;
        }
    }
    const double rest = std::max(0.0, seconds - Time::time());
    frames += engine.RunFor(rest, 1.0 / 60, frameCap(rest));
    char summary[160];
    std::snprintf(summary, sizeof summary, "railmag-headless: ran %lld frames, %.2f s of game time, ended in '%s'",
                  static_cast<long long>(frames), Time::time(), SceneManager::GetActiveScene().name().c_str());
    Log::Info(summary);
    return SceneManager::lastLoadError().empty() ? 0 : 3;
}

/// The run itself: the engine on the store in DIR, the build's first scene, then the bot's levels
/// or the seconds asked for.
int Play(HeadlessFlags& f, const std::shared_ptr<ContentLibrary>& library, const std::string& dir) {
    // Torn down before the store closes: the scene's last readers (panels) go first.
    app::EngineRun run(kProgram);
    Engine& engine = run.engine();
    app::InstallEngineSystems(engine);
    if (f.run.devPage) app::ShowDeveloperPageButton();
    if (std::string why; !f.run.profile.empty() && !app::ProfileCsv::Start(engine, f.run.profile, why)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
        return 2;
    }
    engine.AddSystem<app::RunReport>();
    app::SessionRecorder* recorder = nullptr;
    if (!f.session.record.empty() &&
        !(recorder = app::StartRecording(engine, f.session, f.run, f.content, f.tuning, kProgram)))
        return 2;
    const Subscriptions sceneLoads = app::FollowSceneLoads();
    SceneManager::SetBuild(library ? ContentBuildList(library) : *app::MakeBuild(f.run.build));
    char banner[512];
    std::snprintf(banner, sizeof banner, "railmag-headless: build %s, %g s of game time, seed %lld, data in %s",
                  f.run.build.c_str(), f.run.seconds, f.run.seed, dir.c_str());
    Log::Info(banner);
    // The bot joins before any level exists, so it watches every bullet from the first.
    app::Bot* player = f.bot.enabled ? &engine.AddSystem<app::Bot>() : nullptr;
    if (player) app::UseModeBot(*player, f.run.build);
    SceneManager::LoadScene(0);
    const int code = player ? app::RunBotLevels(engine, *player, f.bot) : PlaySeconds(engine, f.run.seconds, library != nullptr);
    // The last frame's state, as a replay will print it.
    if (recorder) Log::Info(app::DigestLine(recorder->Finish(engine)));
    return run.Finish(code);
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessFlags f;
    // Goes last: a bot run's or a replay's own data directory outlives nothing of the run.
    const app::MadeDataDirRemover removeMadeDataDir(f.run);
    app::CommandLine cl(kProgram, "Runs a Railmag build headless for a number of seconds of game time.");
    AddHeadlessFlags(cl, f);
    if (Stop stop = app::ParseForRun(cl, argc, argv)) return *stop;
    if (Stop stop = RunFileTool(f)) return *stop;
    if (!f.session.replay.empty()) return Replay(cl, f, argv[0]);
    std::shared_ptr<ContentLibrary> library;
    if (Stop stop = ReadContent(f, argv[0], library)) return *stop;
    if (f.balance.enabled) return Balance(f, library);
    std::string dir;
    if (Stop stop = PrepareStore(f, library.get(), dir)) return *stop;
    return Play(f, library, dir);
}
