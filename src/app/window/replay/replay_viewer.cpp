#include "app/window/replay/replay_viewer.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/common/engine_run.h"
#include "app/common/recording_hand_switch.h"
#include "app/common/replay_setup.h"
#include "app/common/session_player.h"
#include "app/window/frame_loop.h"
#include "app/window/frame_pacer.h"
#include "app/window/gl/gl_renderer.h"
#include "app/window/replay/replay_controls.h"
#include "app/window/replay/replay_overlay.h"
#include "app/window/sdl_window.h"
#include "app/window/window_system.h"
#include "platform/core/application.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"

namespace rm::app {

namespace {

/// The viewer's state between frames: where the replay is and what the keys asked for.
struct ReplayViewerState {
    ReplayViewerState(const SessionRecording& r, std::string file) : recording(r), recordingFile(std::move(file)) {}
    const SessionRecording& recording;
    std::string recordingFile;
    ReplayControls controls;
    std::size_t next = 0;  // index of the next frame to play
    double seconds = 0;    // real seconds of the recording played
    std::string message;
    bool ended = false;
    int code = 0;

    // Beside the recording: "bug.rec" at frame 1532 gives "bug-frame-1532.png".
    std::string ScreenshotPath() const {
        const std::filesystem::path file(recordingFile);
        return (file.parent_path() / (file.stem().string() + "-frame-" + std::to_string(next) + ".png")).string();
    }

    PointerFrame finger() const {
        return next == 0 ? recording.before : recording.frames[next - 1].pointer;
    }
};

void HandleReplayKey(ReplayViewerState& s, WindowSystem& view, const SDL_Event& e) {
    const std::string frame = std::to_string(s.next);
    switch (e.key.keysym.sym) {
        case SDLK_SPACE:
            s.controls.TogglePause();
            Log::Info(s.controls.paused() ? "replay viewer: paused at frame " + frame
                                          : "replay viewer: playing from frame " + frame);
            break;
        case SDLK_RIGHT: s.controls.StepOne(); break;
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
            if (s.controls.Faster()) Log::Info("replay viewer: speed " + ReplaySpeedText(s.controls.speed()));
            break;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            if (s.controls.Slower()) Log::Info("replay viewer: speed " + ReplaySpeedText(s.controls.speed()));
            break;
        case SDLK_s: view.RequestScreenshot(s.ScreenshotPath()); break;
        case SDLK_ESCAPE: Application::Quit(); break;
        default: break;
    }
}

/// Plays the frames that are due; pauses where the replay ends or departs.
void PlayDueReplayFrames(ReplayViewerState& s, Engine& engine, SessionPlayer& player, double realStep, bool verify) {
    const auto& frames = s.recording.frames;
    const int due = s.controls.FramesDue(realStep, frames, s.next);
    for (int i = 0; i < due && !s.ended; ++i) {
        engine.Step(frames[s.next].step);
        s.seconds += frames[s.next].step;
        ++s.next;
        if (due == 1 && s.controls.paused()) Log::Info("replay viewer: frame " + std::to_string(s.next));
        const bool departed = !player.departure().empty();
        if (departed || s.next == frames.size()) {
            ReplayResult result;
            result.frames = static_cast<int64_t>(s.next);
            result.state = TakeStateSnapshot(engine);
            result.departure = player.departure();
            s.code = ReportReplayResult(result, s.recording, verify, player.checksPassed());
            s.ended = true;
            s.controls.Pause();
            s.message = departed ? player.departure()
                        : s.code == 0 ? "The end: the state matches the recorded run's"
                                      : "The end: the state differs from the recorded run's";
        }
    }
}

/// --from: how many frames to play unseen first (0 without it); nullopt after the error line.
std::optional<std::size_t> FramesToSkip(const std::string& from, const SessionRecording& recording) {
    if (from.empty()) return std::size_t{0};
    std::string why;
    const auto before = ReplayControls::FramesBefore(from, recording, why);
    if (!before) std::fprintf(stderr, "railmag: bad value '%s' for --from: %s\n", from.c_str(), why.c_str());
    return before;
}

/// The window showing the recorded screen at its size, and what draws into it.
struct ReplayWindow {
    SdlWindow window;
    GlRenderer renderer;

    bool Open(const std::string& replayFile, const SessionRecording& recording) {
        WindowConfig config;
        config.title = "Railmag replay: " + replayFile;
        config.width = recording.screen.width;
        config.height = recording.screen.height;
        std::string error;
        if (!window.Open(config, error)) {
            std::fprintf(stderr, "railmag: %s; railmag-headless --replay plays it without a display\n", error.c_str());
            return false;
        }
        if (!renderer.Init(TextTextures::kDefaultFont, error)) {
            std::fprintf(stderr, "railmag: %s\n", error.c_str());
            return false;
        }
        return true;
    }
};

/// Adds the window's view to ENGINE with the viewer's keys and overlay; the game draws nothing of
/// its own until the viewer asks.
WindowSystem& AddReplayView(Engine& engine, ReplayWindow& out, ReplayViewerState& state) {
    // The replay sees the screen as the headless one does, whatever this display's density.
    const float dpi = Screen::dpi();
    auto& view = engine.AddSystem<WindowSystem>(out.window, out.renderer);
    Screen::SetDpi(dpi);
    view.WatchOnly([&state, &view](const SDL_Event& e) { HandleReplayKey(state, view, e); });
    view.SetDrawing(false);
    view.SetOverlay([&state](DrawList& list, int width, int height) {
        const ReplayStatus status{static_cast<int64_t>(state.next), state.recording.frames.size(), state.seconds,
                                  state.controls.speed(), state.controls.paused(), state.message};
        AppendReplayOverlay(status, state.finger(), width, height, list);
    });
    return view;
}

/// The frames before --from, played unseen as fast as they go.
void SkipFrames(ReplayViewerState& state, Engine& engine, const SessionPlayer& player, std::size_t skip) {
    const auto& frames = state.recording.frames;
    for (; state.next < skip && player.departure().empty() && !Application::isQuitRequested(); ++state.next) {
        engine.Step(frames[state.next].step);
        state.seconds += frames[state.next].step;
    }
    if (skip > 0) Log::Info("replay viewer: from frame " + std::to_string(state.next));
}

/// Shows the replay frame by frame at its pace until the window closes.
void WatchReplay(ReplayViewerState& state, Engine& engine, SessionPlayer& player, WindowSystem& view,
                 const SdlWindow& window, bool verify) {
    FramePacer pacer;
    RunFrameLoop([&]() -> bool {
        view.PumpEvents(engine);
        if (Application::isQuitRequested()) return false;
        PlayDueReplayFrames(state, engine, player, pacer.NextStep(), verify);
        view.DrawNow(engine);
        if (!BrowserPacesFrames()) pacer.WaitForFrameEnd(60, window.vsync());
        return true;
    });
    if (!state.ended)
        Log::Info("replay viewer: closed at frame " + std::to_string(state.next) + " of " +
                  std::to_string(state.recording.frames.size()));
}

}  // namespace

int RunReplayViewer(const SessionOptions& session, ContentOptions& content, RunOptions& run, const std::string& from,
                    const char* argv0) {
    int exit = 0;
    std::optional<ReplaySetup> setup = PrepareReplay(session, content, run, argv0, "railmag", exit);
    if (!setup) return exit;
    const SessionRecording& recording = setup->recording;
    const std::optional<std::size_t> skip = FramesToSkip(from, recording);
    if (!skip) return 2;
    ReplayWindow out;
    if (!out.Open(session.replay, recording)) return 4;

    ReplayViewerState state(recording, session.replay);
    // Torn down before the store closes, as in the recorded run.
    EngineRun replay("railmag");
    Engine& engine = replay.engine();
    DrawRecordingHand(run.recordingOverlay);
    SessionPlayer& player = engine.AddSystem<SessionPlayer>(recording, session.verify);
    WindowSystem& view = AddReplayView(engine, out, state);
    // Silent: at 8x, or skipping ahead, the game's sounds would pile up into noise.
    const Subscriptions sceneLoads = LoadReplayedGame(engine, *setup, session, run, "railmag");
    StartSessionReplay(engine, recording);

    SkipFrames(state, engine, player, *skip);
    WatchReplay(state, engine, player, view, out.window, session.verify);
    return FinishReplay(replay, state.code);
}

}  // namespace rm::app
