#pragma once
// WindowSystem: the window's part of the engine's frame. It reads the desktop's events when the
// frame polls input (pointer, focus, resize, close) and draws the frame when the engine draws.
// It never changes the game: it only reports what the player did and shows what the scene holds.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/common/key_input.h"
#include "app/window/app_pause_tracker.h"
#include "app/window/gl/draw_list.h"
#include "app/window/multisample_choice.h"
#include "app/window/game_viewport.h"
#include "app/window/gl/gl_renderer.h"
#include "app/window/pointer_mapping.h"
#include "app/window/pointer_router.h"
#include "app/window/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/event.h"

union SDL_Event;

namespace rm::app {

class WindowSystem : public EngineSystem {
public:
    /// WINDOW and RENDERER must outlive the system (the program owns them).
    WindowSystem(SdlWindow& window, GlRenderer& renderer);

    /// Reads the desktop's events, then hands the game the pause and resume notices they made.
    void PollInput(Engine& engine) override;
    void Draw(Engine& engine) override;
    /// Reads the desktop's events between frames (while minimised); their notices wait for the
    /// next frame.
    void PumpEvents(Engine& engine);
    /// Raised with each pause (true) or resume (false) notice, just before the game gets it.
    Event<bool> onPauseNotice;
    /// Raised with what the keyboard gives the UI, just before the UI gets it.
    Event<const KeyInput&> onKeyInput;

    /// Writes the next drawn frame to PATH (before it is shown).
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    /// "" once the requested screenshot was written, else what went wrong (or "pending").
    const std::string& screenshotResult() const { return screenshotResult_; }
    bool closeRequested() const { return closeRequested_; }
    bool minimised() const { return pause_.minimised(); }
    /// Real seconds since the desktop last sent the window anything (input, focus, resize).
    double secondsSinceEvent() const;
    /// While still, Draw draws nothing (a requested screenshot excepted): the last frame stays
    /// on screen. The change is logged once each way.
    void SetStill(bool still);
    bool still() const { return still_; }
    /// Frames drawn so far.
    int64_t framesDrawn() const { return framesDrawn_; }
    int lastDrawCalls() const { return renderer_.drawCalls(); }
    long lastMeshTriangles() const { return renderer_.meshTriangles(); }
    DrawList& drawList() { return list_; }
    const GameViewport& viewport() const { return viewport_; }

    /// Shows or hides the frame profiler's overlay (F3 toggles it); the engine's profile runs
    /// while it shows.
    void ShowProfile(Engine& engine, bool shown);
    bool profileShown() const { return profileShown_; }

    /// Lines shown over the game in a band at the top, asked each drawn frame; none for no band.
    void SetNotice(std::function<std::vector<std::string>()> lines) { notice_ = std::move(lines); }
    /// Adds what is drawn over everything else (no part of any scene) to each drawn frame's list,
    /// given the game's screen size in pixels.
    void SetOverlay(std::function<void(DrawList&, int width, int height)> overlay) { overlay_ = std::move(overlay); }

    /// Watching, not playing (the replay viewer): the desktop's pointer, keys, focus and size no
    /// longer reach the game, whose input and screen come from elsewhere; each key press goes to
    /// KEYS instead, and closing the window still quits.
    void WatchOnly(std::function<void(const SDL_Event&)> keys) { watchKeys_ = std::move(keys); }
    /// While off, the engine's frames are not drawn (DrawNow still draws): a viewer skipping ahead.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    /// Draws the scene as it stands now, outside the engine's frame.
    void DrawNow(Engine& engine);

    /// Screen size, DPI and pointer mapping from the window's current size.
    void RefreshSize();
    /// Takes INSETS (window points) from the screen's edges as a phone's notch and home bar
    /// would, so the panels' safe area can be tried on the desktop. (A browser gives its own.)
    void SetInsets(const ScreenInsets& insets) {
        insets_ = insets;
        RefreshSize();
    }

private:
    void Handle(Engine& engine, const SDL_Event& event);
    void ReportPause(Engine& engine, std::optional<bool> notice);

    SdlWindow& window_;
    GlRenderer& renderer_;
    AppPauseTracker pause_;
    PointerMapping mapping_;
    GameViewport viewport_;
    ScreenInsets insets_;
    PointerRouter pointer_;
    DrawList list_;
    std::vector<bool> pauseNotices_;  // not yet handed to the game
    std::function<std::vector<std::string>()> notice_;
    std::function<void(DrawList&, int, int)> overlay_;
    std::function<void(const SDL_Event&)> watchKeys_;
    bool drawing_ = true;
    std::string screenshotPath_;
    std::string screenshotResult_ = "pending";
    bool closeRequested_ = false;
    bool still_ = false;
    bool profileShown_ = false;
    bool profileForCsv_ = false;  // the profile was on before the overlay (--profile FILE)
    MultisampleBudget multisampleBudget_{1.0 / 60};
    std::chrono::steady_clock::time_point lastDraw_{};
    int64_t framesDrawn_ = 0;
    std::chrono::steady_clock::time_point lastEvent_ = std::chrono::steady_clock::now();
};

}  // namespace rm::app
