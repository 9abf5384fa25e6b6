// railmag: the game in a window, with OpenGL drawing and OpenAL sound. It takes the headless
// runner's flags, and can write a frame to a PNG (also under Xvfb). The run goes in steps, each
// of which may end it with its exit code: the flags, a replay to watch, the content, the level
// editor, the window, the store, and the play itself.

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
#include "app/common/engine_run.h"
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "app/common/profile_csv.h"
#include "app/common/recording_hand_switch.h"
#include "app/common/run_report.h"
#include "app/common/run_options.h"
#include "app/common/scene_load_log.h"
#include "app/common/session_setup.h"
#include "app/common/tuning_flag.h"
#include "app/window/content_watch.h"
#include "app/window/frame_loop.h"
#include "app/window/frame_pacer.h"
#include "app/window/gl/gl_renderer.h"
#include "app/window/replay/replay_viewer.h"
#include "app/window/sdl_window.h"
#include "app/window/window_flags.h"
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
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/services/link_opener.h"

using namespace rm;

namespace {

constexpr const char* kProgram = "railmag";

/// Real seconds a paused game goes on drawing after the last event.
constexpr double kStillAfter = 1.0;

/// A step that may end the run: the exit code it ends it with, or nothing to go on.
using Stop = std::optional<int>;

/// Links the game opens go to the desktop (or the browser) through SDL while this lives.
class SdlLinks {
public:
    SdlLinks() {
        LinkOpener::SetHook([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0)
                Log::Error("link: " + url + " could not be opened (" + SDL_GetError() + ")");
            else
                Log::Info("link: opened " + url);
        });
    }
    ~SdlLinks() { LinkOpener::SetHook(nullptr); }
    SdlLinks(const SdlLinks&) = delete;
    SdlLinks& operator=(const SdlLinks&) = delete;
};

// In the browser main never returns: the page runs the frames, and the steps' own frames are
// gone once the loop starts. So what a frame uses lives in main's objects (the flags, the stage,
// the display) or on the heap (the engine and its systems), never in a step's locals.

/// What the steps before the run read and prepared for it, and what the run learns as it plays.
struct Stage {
    std::shared_ptr<ContentLibrary> library;  // null for a build made in code
    std::optional<BuildList> build;
    std::string dataDir;
    bool botFailed = false;  // the bot did not complete a level
};

/// Where the run is drawn; made once the content is read.
struct Display {
    app::SdlWindow window;
    app::GlRenderer renderer;
};

/// How a run in the engine ended: played through (CODE before the store has its say), or cut
/// short before its first frame (CODE as it stands, after a line on stderr).
struct RunEnd {
    int code;
    bool played;
};

/// Finds the build's content folder; --validate checks it and ends the run there.
Stop FindContent(app::WindowFlags& f, const char* argv0) {
    if (!app::ResolveContentDir(f.content, f.run.build.empty() ? app::kContentBuild : f.run.build, argv0, kProgram))
        return 3;
    if (f.content.validate) return app::RunValidate(f.content, f.run.build, kProgram);
    return std::nullopt;
}

#if !defined(__EMSCRIPTEN__)
/// The level editor: a landscape window with room for the palette and the inspector.
int RunEditor(app::WindowFlags& f) {
    app::SdlWindow window;
    std::string error;
    app::WindowConfig config;
    config.title = "Railmag level editor";
    config.width = f.sizeGiven ? static_cast<int>(f.width) : 1280;
    config.height = f.sizeGiven ? static_cast<int>(f.height) : 800;
    app::GlRenderer renderer;
    if (!window.Open(config, error) || !renderer.Init(app::TextTextures::kDefaultFont, error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 4;
    }
    f.editing.screenshot = f.screenshot;
    f.editing.frames = f.frames;
    // Playing from the editor keeps its progress apart from the player's own.
    if (!app::UseFreshDataDir(f.run, "--edit") || app::PrepareRun(f.run).empty()) return 2;
    const app::OpenStore store;  // closed once the editor is, before its window
    return app::RunEditorWindow(window, renderer, f.editing,
                                app::ContentDirOf(f.run.build.empty() ? app::kContentBuild : f.run.build, f.content.dir));
}
#endif

/// The build to play (a content folder's, read into the stage's library), with the --set changes made.
Stop ReadContent(app::WindowFlags& f, Stage& stage) {
    stage.build = app::ChooseBuild(f.run, f.content, kProgram, &stage.library);
    if (!stage.build) return 3;
    if (!app::ApplyTuning(stage.library.get(), f.tuning, f.strictTuning, f.run.build, kProgram)) return 2;
    return app::RefuseWatchThatDoesNotFit(f, stage.library != nullptr);
}

/// The window first: with no display the run stops before the store is opened or written.
Stop OpenWindow(const app::WindowFlags& f, Display& display) {
#if defined(__EMSCRIPTEN__)
    app::SetUpBrowserPage();
#endif
    std::string error;
    app::WindowConfig config;
    config.width = static_cast<int>(f.width);
    config.height = static_cast<int>(f.height);
    config.vsync = f.vsync && !f.fixedStep && f.frameLimit == 0;
    config.multisamples = f.frame.multisamples;
    if (!display.window.Open(config, error)) {
        std::fprintf(stderr, "%s: %s; railmag-headless runs the game without a display\n", kProgram, error.c_str());
        return 4;
    }
    if (!display.renderer.Init(app::TextTextures::kDefaultFont, error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 4;
    }
    return std::nullopt;
}

/// Opens the data directory and the store (a bot's fresh one, stocked for its first level).
Stop PrepareStore(app::WindowFlags& f, Stage& stage) {
    if (f.bot.enabled && !app::ChooseBotDataDir(f.run)) return 2;
    stage.dataDir = app::PrepareRun(f.run);
    if (stage.dataDir.empty()) return 2;
    if (f.bot.enabled) {
        // A start past level 1 writes the first-run values, which come from the content.
        std::string contentError;
        const auto firstRunContent =
            f.bot.first > 1 ? app::LoadContent(app::ContentDirOf(f.run.build, f.content.dir), contentError) : nullptr;
        app::PrepareBotStore(f.bot.first, firstRunContent.get());
    }
    return std::nullopt;
}

/// Starts recording the session into --record's file, with the window's pauses and keys (heard
/// for as long as NOTES lasts); null after an error line.
app::SessionRecorder* RecordSession(Engine& engine, app::WindowSystem& view, const app::WindowFlags& f,
                                    Subscriptions& notes) {
    app::SessionRecorder* recorder = app::StartRecording(engine, f.session, f.run, f.content, f.tuning, kProgram);
    if (!recorder) return nullptr;
    notes.Add(view.onPauseNotice, [recorder](bool paused) { recorder->NotePause(paused); });
    notes.Add(view.onKeyInput, [recorder](const app::KeyInput& key) { recorder->NoteKey(key); });
    return recorder;
}

/// The build's scenes in the engine, each load noted, a refused one ending the run, for as long
/// as the returned subscriptions last.
[[nodiscard]] Subscriptions StartScenes(const app::WindowFlags& f, Stage& stage, const app::SdlWindow& window) {
    Subscriptions loads = app::FollowSceneLoads();
    SceneManager::SetBuild(std::move(*stage.build));
    Log::Info("railmag: build " + f.run.build + ", seed " + std::to_string(f.run.seed) + ", data in " + stage.dataDir +
              ", " + window.glDescription() + (window.vsync() ? ", vsync" : ", no vsync"));
    return loads;
}

/// The bot plays through the same pointer as the mouse, one line per level; with --levels it
/// closes the window after the last one. FAILED turns true at a level it did not complete.
Subscription PlayBot(Engine& engine, const app::BotOptions& bot, const std::string& build, bool& failed) {
    app::Bot& player = engine.AddSystem<app::Bot>();
    app::UseModeBot(player, build);
    return player.onLevelDone.Subscribe([&bot, &failed](const app::BotLevelResult& r) {
        std::printf("%s\n", app::FormatLevelLine(r).c_str());
        std::fflush(stdout);
        if (!r.completed) failed = true;
        if (bot.levelsGiven && (!r.completed || r.level >= bot.last)) Application::Quit();
    });
}

/// One frame of the loop: false once the run is over.
bool PlayFrame(Engine& engine, app::WindowSystem& view, const app::WindowFlags& f, app::FramePacer& pacer,
               int64_t& frames, bool windowVsync) {
    if (Application::isQuitRequested()) return false;
    if (view.minimised() && !app::BrowserPacesFrames()) {
        // A minimised game sleeps like a phone app in the background: no frames, no steps.
        SDL_WaitEventTimeout(nullptr, 100);
        view.PumpEvents(engine);
        pacer.Reset();
        return true;
    }
    const bool lastFrame = (f.frames > 0 && frames + 1 >= f.frames) ||
                           (f.run.secondsGiven && Time::time() + (f.fixedStep ? 1.0 / 60 : 0) >= f.run.seconds);
    if (lastFrame && !f.screenshot.empty()) view.RequestScreenshot(f.screenshot);
    // A paused game (time standing still) that the player has left alone for a moment stops
    // drawing: its last frame stays on screen. The moment lets a press's animation and a panel's
    // tweens play out; any event (a touch, a key, focus) wakes it.
    view.SetStill(!f.fixedStep && Time::timeScale() == 0.f && view.secondsSinceEvent() > kStillAfter);
    engine.Step(f.fixedStep ? 1.0 / 60 : pacer.NextStep());
    ++frames;
    if (lastFrame || (f.run.secondsGiven && Time::time() >= f.run.seconds)) return false;
#if defined(__EMSCRIPTEN__)
    app::KeepStoreInBrowser(PlayerPrefs::Store().Path());
    app::FollowBrowserFrameRate();
#endif
    if (view.still() && !app::BrowserPacesFrames()) {
        // Woken early by the next event; real-time waits still run, at a few steps a second.
        SDL_WaitEventTimeout(nullptr, 100);
        return true;
    }
    if (!f.fixedStep && !app::BrowserPacesFrames()) {
        const int fps = f.frameLimit > 0 ? static_cast<int>(f.frameLimit) : Application::targetFrameRate();
        pacer.WaitForFrameEnd(fps > 0 ? fps : 60, windowVsync);
    }
    return true;
}

/// The frames' own count and clock, held by the loop (see Stage).
struct FrameCount {
    app::FramePacer pacer;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    int64_t frames = 0;
};

/// Plays frames until the run is over; logs how many, how fast, and where it ended.
void PlayFrames(Engine& engine, app::WindowSystem& view, const app::WindowFlags& f, const app::SdlWindow& window,
                app::SessionRecorder* recorder) {
    const auto count = std::make_shared<FrameCount>();
    app::RunFrameLoop([&engine, &view, &f, &window, count]() -> bool {
        return PlayFrame(engine, view, f, count->pacer, count->frames, window.vsync());
    });
    const int64_t frames = count->frames;
    // The last frame's state, as a replay will print it.
    if (recorder) Log::Info(app::DigestLine(recorder->Finish(engine)));
    // A run that ends on game time cannot always tell its last frame in advance (the real step
    // varies): the frame it ended on is drawn once more for the picture.
    if (!f.screenshot.empty() && view.screenshotResult() == "pending" && !Application::isQuitRequested()) {
        view.RequestScreenshot(f.screenshot);
        view.Draw(engine);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - count->started).count();
    char summary[200];
    std::snprintf(summary, sizeof summary,
                  "railmag: ran %lld frames in %.2f s (%.1f fps, %lld drawn), %.2f s of game time, ended in '%s'",
                  static_cast<long long>(frames), seconds, seconds > 0 ? static_cast<double>(frames) / seconds : 0.0,
                  static_cast<long long>(view.framesDrawn()), Time::time(),
                  SceneManager::GetActiveScene().name().c_str());
    Log::Info(summary);
}

/// The run in ENGINE: its systems, the recording and the content watch asked for, the build's
/// first scene, then frames until the window closes or the run's length is played.
RunEnd PlayInEngine(Engine& engine, const app::WindowFlags& f, Stage& stage, Display& display) {
    const SdlLinks links;
    app::DrawRecordingHand(f.run.recordingOverlay);
    // The window reads the desktop's events first, so the input layer settles them this frame.
    auto& view = engine.AddSystem<app::WindowSystem>(display.window, display.renderer);
    if (f.insetTop > 0 || f.insetBottom > 0)
        view.SetInsets({static_cast<float>(f.insetTop), 0, static_cast<float>(f.insetBottom), 0});
    std::unique_ptr<AudioDevice> audio = OpenAudioDevice();
    // Only a device that plays has sounds made for it, on a worker so as not to delay the start.
    const bool audible = dynamic_cast<NullAudioDevice*>(audio.get()) == nullptr;
    app::InstallEngineSystems(engine, std::move(audio));
    if (f.run.devPage) app::ShowDeveloperPageButton();
    if (std::string why; !f.run.profile.empty() && !app::ProfileCsv::Start(engine, f.run.profile, why)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, why.c_str());
        return {2, false};
    }
    if (f.frame.profileOverlay) view.ShowProfile(engine, true);
    engine.AddSystem<app::RunReport>();
    Subscriptions recorderNotes;
    app::SessionRecorder* recorder = f.session.record.empty() ? nullptr : RecordSession(engine, view, f, recorderNotes);
    if (!f.session.record.empty() && !recorder) return {2, false};
    std::optional<app::DeveloperPageWriteBack> writeBack;
    if (f.watch) {
        // The scenes are built from the content as last accepted, never from a file being saved.
        stage.build = app::WatchContentEdits(engine, view, stage.library);
        writeBack.emplace(stage.library);
    }
    const Subscriptions sceneLoads = StartScenes(f, stage, display.window);
    const Subscription botLines = f.bot.enabled ? PlayBot(engine, f.bot, f.run.build, stage.botFailed) : Subscription();
    SceneManager::LoadScene(0);
    std::optional<SoundPreparer> sounds;
    if (audible) sounds.emplace(SoundBank::Unmade());
    PlayFrames(engine, view, f, display.window, recorder);
    if (!f.screenshot.empty() && !view.screenshotResult().empty()) return {5, true};
    if (!SceneManager::lastLoadError().empty()) return {3, true};
    return {stage.botFailed ? 1 : 0, true};
}

/// The run itself: the engine on the store, torn down before the store closes (the scene's last
/// readers, its panels, go first).
int Play(const app::WindowFlags& f, Stage& stage, Display& display) {
    app::EngineRun run(kProgram);
    const RunEnd end = PlayInEngine(run.engine(), f, stage, display);
    return end.played ? run.Finish(end.code) : end.code;
}

}  // namespace

int main(int argc, char** argv) {
    app::WindowFlags f;
    // Goes last: a bot run's own data directory outlives nothing of the run.
    const app::MadeDataDirRemover removeMadeDataDir(f.run);
    app::CommandLine cl(kProgram, "Plays a Railmag build in a window (OpenGL 3.3, OpenAL sound).");
    app::AddWindowFlags(cl, f);
    if (Stop stop = app::ParseForRun(cl, argc, argv)) return *stop;
    if (Stop stop = app::RefuseFlagsThatDoNotFit(cl, f)) return *stop;
    if (!f.session.replay.empty()) return app::RunReplayViewer(f.session, f.content, f.run, f.replayFrom, argv[0]);
    if (Stop stop = FindContent(f, argv[0])) return *stop;
#if !defined(__EMSCRIPTEN__)
    if (f.editing.enabled) return RunEditor(f);
#endif
    Stage stage;
    if (Stop stop = ReadContent(f, stage)) return *stop;
    Display display;
    if (Stop stop = OpenWindow(f, display)) return *stop;
    if (Stop stop = PrepareStore(f, stage)) return *stop;
    return Play(f, stage, display);
}
