/*
 * Carries the desktop's events into the engine and the finished frame out to the window. Events
 * are drained from SDL's queue and offered first to the pointer router, then to the UI's keys, and
 * only what neither takes reaches the window's own handling of F3, quit, focus and size. Pause
 * notices collect in a list that is handed over only in PollInput. Drawing fills one shared list
 * in back-to-front order, renders it, takes a requested screenshot and then swaps. RefreshSize
 * keeps the viewport, the pointer mapping and the Screen values in step.
 */
#include "app/window/window_system.h"

#include <SDL.h>

#include <cstdio>

#include "app/window/key_router.h"
#if defined(__EMSCRIPTEN__)
#include "app/web/browser_page.h"
#endif
#include "app/window/notice_view.h"
#include "app/window/profile_view.h"
#include "app/window/scene_view.h"
#include "app/window/screenshot.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "platform/core/screen.h"
#include "platform/input/input_system.h"
#include "platform/ui/ui_system.h"

namespace rm::app {

WindowSystem::WindowSystem(SdlWindow& window, GlRenderer& renderer)
    : window_(window), renderer_(renderer) {
    RefreshSize();
}

// The order matters: the viewport is fitted to the drawable size just read, and both the pointer
// mapping's left edge and the safe area are taken from that viewport.
void WindowSystem::RefreshSize() {
    window_.WindowSize(mapping_.windowWidth, mapping_.windowHeight);
    window_.DrawableSize(mapping_.drawableWidth, mapping_.drawableHeight);
    viewport_ = GameViewport::Fit(mapping_.drawableWidth, mapping_.drawableHeight);
    mapping_.gameLeft = viewport_.left;
    // A desktop window has no notch but the one asked for; a phone's browser tells the page its insets.
    ScreenInsets insets = insets_;
#if defined(__EMSCRIPTEN__)
    insets = BrowserSafeInsets();
#endif
    // Insets come in window points but the viewport is in drawable pixels. A window 960 points
    // high with a drawable of 1920 pixels gives a ratio of 2; a height of zero falls back to 1
    // instead of dividing by it.
    const float ratio = mapping_.windowHeight > 0 ? float(mapping_.drawableHeight) / float(mapping_.windowHeight) : 1.f;
    const ScreenRect safe = viewport_.SafeArea(insets, ratio, mapping_.drawableWidth);
#if defined(__EMSCRIPTEN__)
    // The page's size and insets change with the render scale and the phone's turns: said when
    // they do, for the curious and the browser test.
    if (safe != Screen::safeArea() || viewport_.width != Screen::width() || viewport_.height != Screen::height()) {
        char line[160];
        std::snprintf(line, sizeof line, "web: screen %dx%d, safe area %.0f,%.0f %.0fx%.0f", viewport_.width,
                      viewport_.height, safe.x, safe.y, safe.width, safe.height);
        Log::Info(line);
    }
#endif
    Screen::SetSize(viewport_.width, viewport_.height);
    Screen::SetSafeArea(safe);
    Screen::SetDpi(window_.Dpi());
}

void WindowSystem::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        lastEvent_ = std::chrono::steady_clock::now();
        Handle(engine, event);
    }
}

double WindowSystem::secondsSinceEvent() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastEvent_).count();
}

void WindowSystem::SetStill(bool still) {
    if (still == still_) return;
    still_ = still;
    Log::Info(still ? "window: the paused game is still; drawing stops until something happens"
                    : "window: drawing again");
}

// Also picks up notices queued by earlier PumpEvents calls. Subscribers hear of a pause before the
// engine is told, and the loop walks the member list itself, so none of them may pump events from
// inside the notice.
void WindowSystem::PollInput(Engine& engine) {
    PumpEvents(engine);
    // Notices reach the game here, inside a frame, also those that came while it slept
    // minimised: a recording then knows the frame each one belongs to.
    for (const bool paused : pauseNotices_) {
        Log::Info(paused ? "window: paused (focus lost or minimised)" : "window: resumed");
        onPauseNotice.Raise(paused);
        engine.SetApplicationPaused(paused);
        // A paused app may be killed without another word: what it holds goes to disk now.
        if (paused) PlayerPrefs::Flush();
    }
    pauseNotices_.clear();
}

void WindowSystem::ReportPause(Engine&, std::optional<bool> notice) {
    if (notice) pauseNotices_.push_back(*notice);
}

// Each stage that takes an event returns, so a later stage never sees it. Without an InputSystem
// or a UISystem its stage is skipped and the event falls through to the switch.
void WindowSystem::Handle(Engine& engine, const SDL_Event& e) {
    if (watchKeys_) {
        if (e.type == SDL_QUIT) {
            closeRequested_ = true;
            Application::Quit();
        } else if (e.type == SDL_KEYDOWN) {
            watchKeys_(e);
        }
        // Returns for every event, taken or not, so in this mode a resize does not call
        // RefreshSize and focus changes queue no notice.
        return;
    }
    if (InputSystem* input = engine.GetSystem<InputSystem>()) {
        const bool routed = pointer_.Route(e, mapping_, [input](bool down, Vec2 p, int finger) {
            input->PushPointer(down, p.x, p.y, finger);
        });
        if (routed) return;
    }
    if (UISystem* ui = engine.GetSystem<UISystem>()) {
        std::optional<KeyInput> key;
        // ReadKeys can claim an event and still leave the key empty; such an event is swallowed
        // without raising anything.
        if (ReadKeys(e, key)) {
            if (key) {
                onKeyInput.Raise(*key);
                ApplyKeyInput(*ui, *key);
            }
            return;
        }
    }
    switch (e.type) {
        case SDL_KEYDOWN:
            // Holding the key down sends repeats, which would flip the overlay on and off; only
            // the first press counts.
            if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) ShowProfile(engine, !profileShown_);
            break;
        case SDL_QUIT:
            closeRequested_ = true;
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The tracker answers with a notice or with nothing, and ReportPause queues
                    // only a real one, so focus and minimising can overlap without this code
                    // comparing them.
                    ReportPause(engine, pause_.SetFocused(false));
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    ReportPause(engine, pause_.SetFocused(true));
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    ReportPause(engine, pause_.SetMinimised(true));
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    ReportPause(engine, pause_.SetMinimised(false));
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void WindowSystem::Draw(Engine& engine) {
    if (!drawing_) return;
    DrawNow(engine);
}

void WindowSystem::DrawNow(Engine& engine) {
    if (pause_.minimised()) return;
    // A pending screenshot gets past the stillness, because its path is cleared only after a frame
    // has been drawn and read back.
    if (still_ && screenshotPath_.empty()) return;
    ++framesDrawn_;
    // The order of these additions is the order on screen: scene, notice band, overlay, then the
    // profiler on top.
    GatherScene(engine, viewport_.width, viewport_.height, list_);
    if (notice_) AppendNotice(notice_(), viewport_.width, viewport_.height, list_);
    if (overlay_) overlay_(list_, viewport_.width, viewport_.height);
    if (profileShown_) {
        // The counts are the last frame's: this one's are known only once it is drawn.
        ProfileCounts counts{ObjectRegistry::LiveCount(), renderer_.drawCalls(), renderer_.meshTriangles(),
                             window_.multisamples()};
        AppendProfile(ProfileLines(engine.profile().Summarise(2.0), counts), viewport_.width, viewport_.height, list_);
    }
    renderer_.Render(list_, viewport_, mapping_.drawableWidth);
    if (!screenshotPath_.empty()) {
        // The picture is the whole window, bars and all, as the player sees it.
        screenshotResult_ = SaveFramebuffer(screenshotPath_, mapping_.drawableWidth, mapping_.drawableHeight);
        if (screenshotResult_.empty())
            Log::Info("window: screenshot written to " + screenshotPath_);
        else
            Log::Error(screenshotResult_);
        screenshotPath_.clear();
    }
    const auto beforeSwap = std::chrono::steady_clock::now();
    // The screenshot has to be read before this call, since the back buffer's contents are
    // undefined after a swap. The time spent here is noted apart because a swap can block waiting
    // for the display.
    window_.SwapBuffers();
    const auto now = std::chrono::steady_clock::now();
    engine.profile().NoteSwap(std::chrono::duration<double>(now - beforeSwap).count());
    // The first drawn frame has no earlier one to measure from, so it is left out. The interval
    // runs from the end of one swap to the end of the next, and is only noted while multisampling
    // is on and was chosen automatically.
    if (lastDraw_ != std::chrono::steady_clock::time_point{} && window_.multisamplesAutomatic() &&
        window_.multisamples() > 0 &&
        multisampleBudget_.Note(std::chrono::duration<double>(now - lastDraw_).count())) {
        const int samples = window_.multisamples();
        if (window_.StopMultisampling())
            Log::Info("window: frames ran over budget for a second with " + std::to_string(samples) +
                      "x multisampling; drawing without it");
    }
    lastDraw_ = now;
}

// Remembers whether the profile was already running. If it was, hiding the overlay leaves it on;
// if not, hiding switches it off again. The early return keeps a second "show" from overwriting
// that memory with true.
void WindowSystem::ShowProfile(Engine& engine, bool shown) {
    if (shown == profileShown_) return;
    FrameProfile& profile = engine.profile();
    if (shown) {
        profileForCsv_ = profile.enabled();
        profile.SetEnabled(true);
    } else if (!profileForCsv_) {
        profile.SetEnabled(false);
    }
    profileShown_ = shown;
    Log::Info(std::string("window: frame profiler ") + (shown ? "shown (F3 hides it)" : "hidden"));
}

}  // namespace rm::app
