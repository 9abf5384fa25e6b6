// railmag: the game in a window, with OpenGL drawing and OpenAL sound. It takes the headless
// runner's flags, and can write a frame to a PNG (also under Xvfb).

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/bot/bot_run.h"
#include "app/common/build_choice.h"
#include "app/common/builds.h"
#include "app/common/command_line.h"
#include "app/common/content_location.h"
#include "app/common/content_setup.h"
#include "app/common/developer_page_switch.h"
#include "app/common/devpage_write_back.h"
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "app/common/mode_flags.h"
#include "app/common/recording_hand_switch.h"
#include "app/common/profile_csv.h"
#include "app/common/run_report.h"
#include "app/common/run_options.h"
#include "app/common/session_setup.h"
#include "app/common/tuning_flag.h"
#if !defined(__EMSCRIPTEN__)
#include "app/window/editor/editor_window.h"
#endif
#include "app/window/frame_loop.h"
#include "app/window/frame_options.h"
#include "app/window/frame_pacer.h"
#include "app/window/gl/gl_renderer.h"
#include "app/window/notice_view.h"
#include "app/window/replay/replay_viewer.h"
#include "app/window/sdl_window.h"
#include "app/window/window_system.h"
#if defined(__EMSCRIPTEN__)
#include "app/web/browser_page.h"
#include "app/web/browser_store.h"
#endif
#include "platform/audio/audio_system.h"
#include "platform/audio/backend/open_audio.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/sound_preparer.h"
#include "platform/content/backend/inotify_watcher.h"
#include "platform/content/content_reloader.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/link_opener.h"

using namespace rm;

namespace {

/// Real seconds a paused game goes on drawing after the last event.
constexpr double kStillAfter = 1.0;

struct WindowOptions {
    std::string screenshot;
    long frames = 0;  // 0: until closed (or --seconds)
    bool fixedStep = false;
    long width = 540, height = 960;
    bool sizeGiven = false;
    bool vsync = true;
    long frameLimit = 0;  // 0: the rate the game asks for (60)
    bool watch = false;
    long insetTop = 0, insetBottom = 0;  // points a pretended notch and home bar take
};

std::string ParseSize(const std::string& v, long& w, long& h) {
    const auto x = v.find('x');
    if (x == std::string::npos) return "expected WIDTHxHEIGHT, as in 540x960";
    if (std::string why = app::CommandLine::ParseInt(v.substr(0, x), 64, 8192, w); !why.empty())
        return "width: " + why;
    if (std::string why = app::CommandLine::ParseInt(v.substr(x + 1), 64, 8192, h); !why.empty())
        return "height: " + why;
    return "";
}

std::string ParseInsets(const std::string& v, long& top, long& bottom) {
    const auto comma = v.find(',');
    if (comma == std::string::npos) return "expected TOP,BOTTOM in points, as in 47,34";
    if (std::string why = app::CommandLine::ParseInt(v.substr(0, comma), 0, 1000, top); !why.empty())
        return "top: " + why;
    if (std::string why = app::CommandLine::ParseInt(v.substr(comma + 1), 0, 1000, bottom); !why.empty())
        return "bottom: " + why;
    return "";
}

void OpenLinksThroughSdl() {
    LinkOpener::SetHook([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Error("link: " + url + " could not be opened (" + SDL_GetError() + ")");
        else
            Log::Info("link: opened " + url);
    });
}

/// The kernel's change notices where there are any, else a look at the files four times a second.
std::unique_ptr<FolderWatcher> WatchContent(const std::vector<std::string>& folders) {
    std::string why;
    if (auto watcher = OpenInotifyWatcher(folders, why)) return watcher;
    Log::Info("content: " + why + "; looking for changes by polling instead");
    return MakePollingWatcher(folders);
}

}  // namespace

int main(int argc, char** argv) {
    app::RunOptions run;
    // Goes last: a bot run's own data directory outlives nothing of the run.
    const app::MadeDataDirRemover removeMadeDataDir(run);
    WindowOptions o;
    app::CommandLine cl("railmag", "Plays a Railmag build in a window (OpenGL 3.3, OpenAL sound).");
    app::AddRunFlags(cl, run,
                     "stop after N seconds of game time (default: play until the window closes)");
    run.build.clear();  // not given: the game from its content folder
    app::ContentOptions content;
    app::AddContentFlags(cl, content);
    app::BotOptions bot;
    app::AddBotFlags(cl, bot);
    app::SessionOptions session;
    app::AddRecordFlag(cl, session);
    std::vector<std::string> tuning;
    bool strictTuning = false;
    app::AddTuningFlags(cl, tuning, strictTuning);
    app::AddReplayFlags(cl, session,
                        "watch the recorded session FILE in the window at its pace (space pauses, the right "
                        "arrow steps a frame, + and - change the speed, S saves a screenshot)");
    std::string replayFrom;
    cl.AddValue("--from", "FRAME|SECONDS", "with --replay: start watching at frame FRAME or at SECONDS (12.5s)",
                [&replayFrom](const std::string& v) {
                    if (v.empty()) return std::string("expected a frame number (600) or seconds (12.5s)");
                    replayFrom = v;
                    return std::string();
                });
    cl.AddValue("--frames", "N", "stop after N frames", [&](const std::string& v) {
        return app::CommandLine::ParseInt(v, 1, 100'000'000, o.frames);
    });
    cl.AddValue("--screenshot", "FILE",
                "write the last frame to FILE as a PNG (with --frames or --seconds)",
                [&](const std::string& v) {
                    if (v.empty()) return std::string("expected a file name");
                    o.screenshot = v;
                    return std::string();
                });
    cl.AddValue("--size", "WxH", "window size in points (default 540x960)",
                [&](const std::string& v) {
                    o.sizeGiven = true;
                    return ParseSize(v, o.width, o.height);
                });
    cl.AddValue("--safe-insets", "TOP,BOTTOM",
                "keep the panels clear of TOP and BOTTOM points at the window's edges, as a phone's "
                "notch and home bar (to try the layout of a notched phone)",
                [&](const std::string& v) { return ParseInsets(v, o.insetTop, o.insetBottom); });
    cl.AddSwitch(
        "--fixed-step",
        "advance exactly 1/60 s per frame, as fast as the machine draws (reproducible shots)",
        [&] { o.fixedStep = true; });
    cl.AddSwitch("--recording-overlay",
                 "draw a hand at the pointer over every panel, for recording trailers",
                 [&] { run.recordingOverlay = true; });
    cl.AddValue("--frame-limit", "FPS",
                "draw at most FPS frames a second whatever the game asks for, without vsync "
                "(to play as a slower or faster display would)",
                [&](const std::string& v) { return app::CommandLine::ParseInt(v, 10, 1000, o.frameLimit); });
    cl.AddSwitch("--watch",
                 "play the content folder's edits as they are saved; a refused edit shows its "
                 "first error over the game until it is fixed",
                 [&] { o.watch = true; });
    app::FrameOptions frameOptions;
    app::AddFrameFlags(cl, frameOptions);
    cl.AddSwitch("--no-vsync",
                 "do not wait for the display's refresh (the frame limiter still holds 60 fps)",
                 [&] { o.vsync = false; });

#if !defined(__EMSCRIPTEN__)
    app::EditorOptions editing;
    app::AddEditorFlags(cl, editing);
#endif

    switch (cl.Parse(argc, argv)) {
        case app::CommandLine::Result::Help: std::fputs(cl.Usage().c_str(), stdout); return 0;
        case app::CommandLine::Result::Version: std::fputs(cl.VersionLine().c_str(), stdout); return 0;
        case app::CommandLine::Result::Error:
            std::fprintf(stderr, "railmag: %s\n", cl.error().c_str());
            return 2;
        case app::CommandLine::Result::Run: break;
    }
#if !defined(__EMSCRIPTEN__)
    const bool editorRun = editing.enabled;  // where F12 writes the screenshot
#else
    const bool editorRun = false;
#endif
    if (!o.screenshot.empty() && o.frames == 0 && !run.secondsGiven && !editorRun) {
        std::fprintf(
            stderr,
            "railmag: --screenshot needs --frames N or --seconds N (which frame to write)\n");
        return 2;
    }

    if (session.verify && session.replay.empty()) {
        std::fprintf(stderr, "railmag: --verify needs --replay FILE\n");
        return 2;
    }
    if (!replayFrom.empty() && session.replay.empty()) {
        std::fprintf(stderr, "railmag: --from needs --replay FILE\n");
        return 2;
    }
#if !defined(__EMSCRIPTEN__)
    if (!session.replay.empty() && editing.enabled) {
        std::fprintf(stderr, "railmag: --replay watches a recording and --edit edits a level; leave out one of them\n");
        return 2;
    }
#endif
    if (!session.replay.empty()) {
        // Everything that shapes the run comes from the recording.
        if (std::string why = app::ReplayFlagFault(cl); !why.empty()) {
            std::fprintf(stderr, "railmag: %s\n", why.c_str());
            return 2;
        }
        return app::RunReplayViewer(session, content, run, replayFrom, argv[0]);
    }
    if (!app::ResolveContentDir(content, run.build.empty() ? app::kContentBuild : run.build, argv[0], "railmag"))
        return 3;
    if (content.validate) return app::RunValidate(content, run.build, "railmag");
#if !defined(__EMSCRIPTEN__)
    if (editing.enabled) {
        // The level editor: a landscape window with room for the palette and the inspector.
        app::SdlWindow window;
        std::string error;
        app::WindowConfig config;
        config.title = "Railmag level editor";
        config.width = o.sizeGiven ? static_cast<int>(o.width) : 1280;
        config.height = o.sizeGiven ? static_cast<int>(o.height) : 800;
        app::GlRenderer renderer;
        if (!window.Open(config, error) || !renderer.Init(app::TextTextures::kDefaultFont, error)) {
            std::fprintf(stderr, "railmag: %s\n", error.c_str());
            return 4;
        }
        editing.screenshot = o.screenshot;
        editing.frames = o.frames;
        // Playing from the editor keeps its progress apart from the player's own.
        if (!app::UseFreshDataDir(run, "--edit") || app::PrepareRun(run).empty()) return 2;
        const int code = app::RunEditorWindow(window, renderer, editing,
                                              app::ContentDirOf(run.build.empty() ? app::kContentBuild : run.build, content.dir));
        PlayerPrefs::Close();
        return code;
    }
#endif
    std::shared_ptr<ContentLibrary> library;
    std::optional<BuildList> build = app::ChooseBuild(run, content, "railmag", &library);
    if (!build) return 3;
    if (!app::ApplyTuning(library.get(), tuning, strictTuning, run.build, "railmag")) return 2;
    if (o.watch && !tuning.empty()) {
        // A reload reads the files again, and the change would be gone at the first save.
        std::fprintf(stderr, "railmag: --set changes the content for one run and --watch plays the files as they are saved; leave out one of them\n");
        return 2;
    }
    if (o.watch && !library) {
        std::fprintf(stderr, "railmag: --watch plays a content folder's edits; build %s has none\n",
                     run.build.c_str());
        return 2;
    }
    if (o.watch && !session.record.empty()) {
        // A replay plays the content the recording started on, not edits made on the way.
        std::fprintf(stderr, "railmag: --record keeps a session on the content it starts with; leave out --watch\n");
        return 2;
    }

#if defined(__EMSCRIPTEN__)
    app::SetUpBrowserPage();
#endif
    // The window first: with no display the run stops before the store is opened or written.
    app::SdlWindow window;
    std::string error;
    app::WindowConfig config;
    config.width = static_cast<int>(o.width);
    config.height = static_cast<int>(o.height);
    config.vsync = o.vsync && !o.fixedStep && o.frameLimit == 0;
    config.multisamples = frameOptions.multisamples;
    if (!window.Open(config, error)) {
        std::fprintf(stderr, "railmag: %s; railmag-headless runs the game without a display\n",
                     error.c_str());
        return 4;
    }
    app::GlRenderer renderer;
    if (!renderer.Init(app::TextTextures::kDefaultFont, error)) {
        std::fprintf(stderr, "railmag: %s\n", error.c_str());
        return 4;
    }

    if (bot.enabled && !app::ChooseBotDataDir(run)) return 2;
    const std::string dir = app::PrepareRun(run);
    if (dir.empty()) return 2;
    if (bot.enabled) {
        // A start past level 1 writes the first-run values, which come from the content.
        std::string contentError;
        const auto firstRunContent =
            bot.first > 1 ? app::LoadContent(app::ContentDirOf(run.build, content.dir), contentError) : nullptr;
        app::PrepareBotStore(bot.first, firstRunContent.get());
    }

    OpenLinksThroughSdl();

    // Torn down before the store closes: the scene's last readers (panels) go first.
    auto engineOwner = std::make_unique<Engine>();
    Engine& engine = *engineOwner;
    app::DrawRecordingHand(run.recordingOverlay);
    // The window reads the desktop's events first, so the input layer settles them this frame.
    auto& view = engine.AddSystem<app::WindowSystem>(window, renderer);
    if (o.insetTop > 0 || o.insetBottom > 0)
        view.SetInsets({static_cast<float>(o.insetTop), 0, static_cast<float>(o.insetBottom), 0});
    std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    // Only a device that plays has sounds made for it, on a worker so as not to delay the start.
    const bool audible = dynamic_cast<NullAudioDevice*>(audio.get()) == nullptr;
    app::InstallEngineSystems(engine, std::move(audio));
    if (run.devPage) app::ShowDeveloperPageButton();
    if (std::string why; !run.profile.empty() && !app::ProfileCsv::Start(engine, run.profile, why)) {
        std::fprintf(stderr, "railmag: %s\n", why.c_str());
        engineOwner.reset();
        PlayerPrefs::Close();
        return 2;
    }
    if (frameOptions.profileOverlay) view.ShowProfile(engine, true);
    engine.AddSystem<app::RunReport>();
    app::SessionRecorder* recorder = nullptr;
    if (!session.record.empty()) {
        recorder = app::StartRecording(engine, session, run, content, tuning, "railmag");
        if (!recorder) {
            engineOwner.reset();
            PlayerPrefs::Close();
            return 2;
        }
        view.onPauseNotice.Add(recorder, [recorder](bool paused) { recorder->NotePause(paused); });
        view.onKeyInput.Add(recorder, [recorder](const app::KeyInput& key) { recorder->NoteKey(key); });
    }
    if (o.watch) {
        // The scenes are built from the content as last accepted, never from a file being saved.
        auto& reloader = engine.AddSystem<ContentReloader>(library);
        auto watcher = WatchContent(reloader.folders());
        std::string folders;
        for (const std::string& f : reloader.folders()) folders += (folders.empty() ? "" : ", ") + f;
        Log::Info("content: watching " + folders + " (" + watcher->description() + ")");
        reloader.Watch(std::move(watcher));
        app::WriteDeveloperPageSavesBack(library);
        *build = reloader.Build();
        view.SetNotice([&reloader] {
            const ContentError* refused = reloader.refused();
            if (refused) return app::RefusedContentNotice(*refused);
            const std::string restarted = reloader.notice();
            return restarted.empty() ? std::vector<std::string>{} : std::vector<std::string>{restarted};
        });
    }
    SceneManager::sceneLoaded().Add(
        &engine, [](const std::string& name) { Log::Info("scene loaded: " + name); });
    SceneManager::SetBuild(std::move(*build));
    // A scene that cannot be built ends the run (exit 3) instead of playing on in the old one.
    SceneManager::loadFailed().Add(&engine, [](const std::string&) { Application::Quit(); });
    Log::Info("railmag: build " + run.build + ", seed " + std::to_string(run.seed) + ", data in " +
              dir + ", " + window.glDescription() + (window.vsync() ? ", vsync" : ", no vsync"));
    // The bot plays through the same pointer as the mouse, one line per level; with --levels it
    // closes the window after the last one.
    bool botFailed = false;
    if (bot.enabled) {
        app::Bot& player = engine.AddSystem<app::Bot>();
        app::UseModeBot(player, run.build);
        player.onLevelDone.Add(&bot, [&bot, &botFailed](const app::BotLevelResult& r) {
            std::printf("%s\n", app::FormatLevelLine(r).c_str());
            std::fflush(stdout);
            if (!r.completed) botFailed = true;
            if (bot.levelsGiven && (!r.completed || r.level >= bot.last)) Application::Quit();
        });
    }
    SceneManager::LoadScene(0);
    std::optional<SoundPreparer> sounds;
    if (audible) sounds.emplace(SoundBank::Unmade());

    app::FramePacer pacer;
    const auto started = std::chrono::steady_clock::now();
    int64_t frames = 0;
    app::RunFrameLoop([&]() -> bool {
        if (Application::isQuitRequested()) return false;
        if (view.minimised() && !app::BrowserPacesFrames()) {
            // A minimised game sleeps like a phone app in the background: no frames, no steps.
            SDL_WaitEventTimeout(nullptr, 100);
            view.PumpEvents(engine);
            pacer.Reset();
            return true;
        }
        const bool lastFrame =
            (o.frames > 0 && frames + 1 >= o.frames) ||
            (run.secondsGiven && Time::time() + (o.fixedStep ? 1.0 / 60 : 0) >= run.seconds);
        if (lastFrame && !o.screenshot.empty()) view.RequestScreenshot(o.screenshot);
        // A paused game (time standing still) that the player has left alone for a moment
        // stops drawing: its last frame stays on screen. The moment lets a press's animation and
        // a panel's tweens play out; any event (a touch, a key, focus) wakes it.
        view.SetStill(!o.fixedStep && Time::timeScale() == 0.f && view.secondsSinceEvent() > kStillAfter);
        engine.Step(o.fixedStep ? 1.0 / 60 : pacer.NextStep());
        ++frames;
        if (lastFrame || (run.secondsGiven && Time::time() >= run.seconds)) return false;
#if defined(__EMSCRIPTEN__)
        app::KeepStoreInBrowser(PlayerPrefs::Store().Path());
        app::FollowBrowserFrameRate();
#endif
        if (view.still() && !app::BrowserPacesFrames()) {
            // Woken early by the next event; real-time waits still run, at a few steps a second.
            SDL_WaitEventTimeout(nullptr, 100);
            return true;
        }
        if (!o.fixedStep && !app::BrowserPacesFrames()) {
            const int fps = o.frameLimit > 0 ? static_cast<int>(o.frameLimit) : Application::targetFrameRate();
            pacer.WaitForFrameEnd(fps > 0 ? fps : 60, window.vsync());
        }
        return true;
    });

    // The last frame's state, as a replay will print it.
    if (recorder) Log::Info(app::DigestLine(recorder->Finish(engine)));

    // A run that ends on game time cannot always tell its last frame in advance (the real step
    // varies): the frame it ended on is drawn once more for the picture.
    if (!o.screenshot.empty() && view.screenshotResult() == "pending" && !Application::isQuitRequested()) {
        view.RequestScreenshot(o.screenshot);
        view.Draw(engine);
    }

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char summary[200];
    std::snprintf(
        summary, sizeof summary,
        "railmag: ran %lld frames in %.2f s (%.1f fps, %lld drawn), %.2f s of game time, ended in '%s'",
        static_cast<long long>(frames), seconds,
        seconds > 0 ? static_cast<double>(frames) / seconds : 0.0,
        static_cast<long long>(view.framesDrawn()), Time::time(),
        SceneManager::GetActiveScene().name().c_str());
    Log::Info(summary);
    LinkOpener::SetHook(nullptr);
    app::StopWritingDeveloperPageSavesBack();
    const bool screenshotFailed = !o.screenshot.empty() && !view.screenshotResult().empty();
    const bool loadFailed = !SceneManager::lastLoadError().empty();
    engineOwner.reset();
    if (!PlayerPrefs::Close()) {
        std::fprintf(stderr, "railmag: progress could not be saved\n");
        return 6;
    }

    if (screenshotFailed) return 5;
    if (loadFailed) return 3;
    return botFailed ? 1 : 0;
}
