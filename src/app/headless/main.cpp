// railmag-headless: runs a build with no display and no sound device, as fast as it can.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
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
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "app/common/run_report.h"
#include "app/common/run_options.h"
#include "app/common/scene_dump.h"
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
#include "platform/prefs/player_prefs.h"

using namespace rm;

int main(int argc, char** argv) {
    app::RunOptions o;
    // Goes last: a bot run's or a replay's own data directory outlives nothing of the run.
    const app::MadeDataDirRemover removeMadeDataDir(o);
    app::CommandLine cl("railmag-headless", "Runs a Railmag build headless for a number of seconds of game time.");
    app::AddRunFlags(cl, o, "seconds of game time to run (default 10)");
    o.build.clear();  // not given: the game from its content folder
    app::ContentOptions content;
    app::AddContentFlags(cl, content);
    app::BotOptions bot;
    app::AddBotFlags(cl, bot);
    app::BalanceOptions balance;
    app::AddBalanceFlags(cl, balance);
    std::vector<std::string> tuning;
    bool strictTuning = false;
    app::AddTuningFlags(cl, tuning, strictTuning);
    std::string levelEndScene;
    cl.AddValue("--build-level-end", "SCENE",
                "write the level-end obstacle fields of scene file SCENE from their EndGameManager fields, "
                "the sign at a new player's distance, and exit",
                [&levelEndScene](const std::string& v) {
                    if (v.empty()) return std::string("expected a scene file");
                    levelEndScene = v;
                    return std::string();
                });
    std::string dumpScene;
    cl.AddValue("--dump-scene", "FILE",
                "build scene file FILE (from --content, or the folder its scenes/ folder is in) and print every "
                "object, component and field it builds, and exit",
                [&dumpScene](const std::string& v) {
                    if (v.empty()) return std::string("expected a scene file");
                    dumpScene = v;
                    return std::string();
                });
    std::string resaveScene;
    cl.AddValue("--resave", "SCENE",
                "load scene file SCENE through the level editor and save it unchanged (it stays the same bytes), "
                "and exit",
                [&resaveScene](const std::string& v) {
                    if (v.empty()) return std::string("expected a scene file");
                    resaveScene = v;
                    return std::string();
                });
    app::SessionOptions session;
    app::AddRecordFlag(cl, session);
    app::AddReplayFlags(cl, session, "play the recorded session FILE again, as fast as it runs");

    switch (cl.Parse(argc, argv)) {
        case app::CommandLine::Result::Help: std::fputs(cl.Usage().c_str(), stdout); return 0;
        case app::CommandLine::Result::Version: std::fputs(cl.VersionLine().c_str(), stdout); return 0;
        case app::CommandLine::Result::Error:
            std::fprintf(stderr, "railmag-headless: %s\n", cl.error().c_str());
            return 2;
        case app::CommandLine::Result::Run: break;
    }
    if (!balance.merge.empty()) {
        if (balance.enabled) {
            std::fprintf(stderr, "railmag-headless: --balance-merge joins the shards of a run; leave out --balance\n");
            return 2;
        }
        return app::RunBalanceMerge(balance.merge, balance.csv);
    }
    if (!levelEndScene.empty()) {
        // The scene's content folder is the one its scenes/ folder is in.
        const std::filesystem::path scenes = std::filesystem::path(levelEndScene).parent_path();
        const std::string folder = scenes.has_parent_path() ? scenes.parent_path().string() : std::string(".");
        return RunLevelEndBuilder(levelEndScene, folder, 0.f, &app::RegisterContentTypes);
    }
    if (!dumpScene.empty())
        return app::RunSceneDump(dumpScene, content.dir.empty() ? app::ContentFolderOfScene(dumpScene) : content.dir,
                                 "railmag-headless");
    if (!resaveScene.empty())
        return app::RunResave(resaveScene,
                              content.dir.empty() ? app::ContentFolderOfScene(resaveScene) : content.dir,
                              "railmag-headless");
    if (!session.replay.empty()) {
        // Everything that shapes the run comes from the recording.
        const char* clash = bot.enabled ? "--bot" : bot.levelsGiven ? "--levels" : !session.record.empty() ? "--record"
                            : o.secondsGiven ? "--seconds" : !o.build.empty() ? "--build" : o.seed != 0 ? "--seed"
                            : !o.analytics ? "--no-analytics" : !tuning.empty() ? "--set"
                            : balance.enabled ? "--balance" : content.validate ? "--validate" : nullptr;
        if (clash) {
            std::fprintf(stderr, "railmag-headless: --replay takes the build, seed, length, store and tuning from "
                                 "the recording; leave out %s\n", clash);
            return 2;
        }
        return app::RunReplay(session, content, o, argv[0]);
    }
    if (o.build.empty()) o.build = app::kContentBuild;
    if (!app::ResolveContentDir(content, o.build, argv[0], "railmag-headless")) return 3;
    if (content.validate) return app::RunValidate(content, o.build, "railmag-headless");

    // Content is read before anything is touched, so a bad file leaves the store as it was.
    std::shared_ptr<ContentLibrary> library;
    const std::string contentDir = app::ContentDirOf(o.build, content.dir);
    if (app::IsContentBuild(o.build)) {
        std::string error;
        library = app::LoadContent(contentDir, error);
        if (!library) {
            std::fprintf(stderr, "%s\nrailmag-headless: the content in %s was refused\n", error.c_str(),
                         contentDir.c_str());
            return 3;
        }
    }

    if (!app::ApplyTuning(library.get(), tuning, strictTuning, o.build, "railmag-headless")) return 2;
    if (balance.enabled) {
        if (!session.record.empty()) {
            std::fprintf(stderr, "railmag-headless: --record records one run, and --balance plays many\n");
            return 2;
        }
        if (!library) {
            std::fprintf(stderr, "railmag-headless: --balance plays the content build (found none in %s)\n",
                         content.dir.c_str());
            return 2;
        }
        if (!app::BotPlays(o.build)) {
            std::fprintf(stderr, "railmag-headless: --balance cannot play build %s: the bot has no play of it\n",
                         o.build.c_str());
            return 2;
        }
        if (!bot.levelsGiven) bot.first = 1, bot.last = 30;
        balance.tuning = tuning;
        return app::RunBalance(balance, bot, o, library);
    }
    if (bot.enabled && !library) {
        std::fprintf(stderr, "railmag-headless: --bot plays the content build (found none in %s)\n",
                     contentDir.c_str());
        return 2;
    }
    if (bot.enabled && !app::ChooseBotDataDir(o)) return 2;
    const std::string dir = app::PrepareRun(o);
    if (dir.empty()) return 2;
    if (bot.enabled) app::PrepareBotStore(bot.first, library.get());

    // Torn down before the store closes: the scene's last readers (panels) go first.
    auto engineOwner = std::make_unique<Engine>();
    Engine& engine = *engineOwner;
    app::InstallEngineSystems(engine);
    if (o.devPage) app::ShowDeveloperPageButton();
    if (std::string why; !o.profile.empty() && !app::ProfileCsv::Start(engine, o.profile, why)) {
        std::fprintf(stderr, "railmag-headless: %s\n", why.c_str());
        engineOwner.reset();
        PlayerPrefs::Close();
        return 2;
    }
    engine.AddSystem<app::RunReport>();
    app::SessionRecorder* recorder = nullptr;
    if (!session.record.empty() &&
        !(recorder = app::StartRecording(engine, session, o, content, tuning, "railmag-headless"))) {
        engineOwner.reset();
        PlayerPrefs::Close();
        return 2;
    }
    SceneManager::sceneLoaded().Add(&engine, [](const std::string& name) { Log::Info("scene loaded: " + name); });
    SceneManager::SetBuild(library ? ContentBuildList(library) : *app::MakeBuild(o.build));
    // A scene that cannot be built ends the run (exit 3) instead of playing on in the old one.
    SceneManager::loadFailed().Add(&engine, [](const std::string&) { Application::Quit(); });
    char banner[512];
    std::snprintf(banner, sizeof banner, "railmag-headless: build %s, %g s of game time, seed %lld, data in %s",
                  o.build.c_str(), o.seconds, o.seed, dir.c_str());
    Log::Info(banner);
    // The bot joins before any level exists, so it watches every bullet from the first.
    app::Bot* player = bot.enabled ? &engine.AddSystem<app::Bot>() : nullptr;
    if (player) app::UseModeBot(*player, o.build);
    SceneManager::LoadScene(0);
    const auto finish = [&engineOwner, recorder](int code) {
        // The last frame's state, as a replay will print it.
        if (recorder) Log::Info(app::DigestLine(recorder->Finish(*engineOwner)));
        engineOwner.reset();
        // Progress that did not reach the disk makes the run fail, whatever else went well: a
        // failed save, or a store that could not be read and so played in memory.
        if (!PlayerPrefs::Close()) {
            std::fprintf(stderr, "railmag-headless: progress could not be saved\n");
            return 6;
        }
        return code;
    };
    if (player) {
        const int code = app::RunBotLevels(engine, *player, bot);
        return finish(code);
    }
    // Game time stands still while the game is paused; a run still ends after this many frames.
    const auto frameCap = [](double seconds) { return static_cast<int64_t>(seconds * 600) + 600; };
    int64_t frames = 0;
    if (library) {
        // A player's first touch, a second in: on the start area, which fills the screen.
        frames += engine.RunFor(std::min(1.0, o.seconds), 1.0 / 60, frameCap(1));
        if (Time::time() < o.seconds && !Application::isQuitRequested()) {
            InputSystem* input = engine.GetSystem<InputSystem>();
            Log::Info("railmag-headless: tapping the start area");
            input->Press(Screen::width() * 0.5f, Screen::height() * 0.6f);
            engine.Step(1.0 / 60);
            input->Release();
            frames += 1;
        }
    }
    const double rest = std::max(0.0, o.seconds - Time::time());
    frames += engine.RunFor(rest, 1.0 / 60, frameCap(rest));
    char summary[160];
    std::snprintf(summary, sizeof summary, "railmag-headless: ran %lld frames, %.2f s of game time, ended in '%s'",
                  static_cast<long long>(frames), Time::time(), SceneManager::GetActiveScene().name().c_str());
    Log::Info(summary);
    const int code = SceneManager::lastLoadError().empty() ? 0 : 3;
    return finish(code);
}
