#include "app/window/sdl_window.h"

#include "app/window/multisample_choice.h"
#if defined(__EMSCRIPTEN__)
#include "app/web/browser_page.h"
#endif

#include <SDL.h>
#include "app/window/gl/gl_api.h"

#include <algorithm>

namespace rm::app {

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(const WindowConfig& asked, std::string& error) {
    if (!StartVideo(error)) return false;
    WindowConfig config = asked;
    multisamplesAutomatic_ = asked.multisamples == WindowConfig::kAutomatic;
    // The renderer is known only once there is a context: ask for the graphics card's samples,
    // then see who draws.
    if (multisamplesAutomatic_) config.multisamples = kCardMultisamples;
#if defined(__EMSCRIPTEN__)
    // The page's context keeps the samples it is made with, and WebGL gives its renderer's
    // name as "WebKit WebGL": the page asks a canvas of its own first.
    const std::string graphics = multisamplesAutomatic_ ? BrowserGraphicsName() : "";
    if (multisamplesAutomatic_) config.multisamples = AutomaticMultisamples(graphics);
#endif
    if (!MakeSurface(config, error)) return false;
#if defined(__EMSCRIPTEN__)
    if (multisamplesAutomatic_ && config.multisamples == 0)
        glDescription_ += " (left out on a software renderer: " + graphics + ")";
#endif
#if !defined(RAILMAG_GLES)
    if (multisamplesAutomatic_ && multisamples_ > 0 && AutomaticMultisamples(renderer_) == 0) {
        // A software renderer spends most of a frame on the samples, and a framebuffer made with
        // them costs much of that even with multisampling switched off (every sample cleared and
        // resolved): the window, not shown yet, is made again without them. The display stays
        // open, and with it the renderer and its threads.
        DestroySurface();
        config.multisamples = 0;
        if (!MakeSurface(config, error)) return false;
        glDescription_ += " (left out on a software renderer)";
    }
    SDL_ShowWindow(window_);
#endif
    return true;
}

bool SdlWindow::StopMultisampling() {
#if defined(RAILMAG_GLES)
    return false;
#else
    if (multisamples_ == 0) return true;
    glDisable(GL_MULTISAMPLE);
    multisamples_ = 0;
    return true;
#endif
}

bool SdlWindow::StartVideo(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display could be opened (SDL: ") + SDL_GetError() + ")";
        return false;
    }
    ownsVideo_ = true;
    // With no usable display SDL falls back to drawing off screen. That is right when asked for
    // (SDL_VIDEODRIVER=offscreen) and wrong for a player, who would get a window nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && !asked &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        error =
            "no display could be opened (SDL found only its '" + std::string(driver) + "' driver)";
        Close();
        return false;
    }
    return true;
}

void SdlWindow::DestroySurface() {
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool SdlWindow::MakeSurface(const WindowConfig& config, std::string& error) {
#if defined(RAILMAG_GLES)
    // In the browser: OpenGL ES 3.0, which is WebGL 2.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // A phone-shaped window taller than the desktop would open partly off screen: shrink it,
    // keeping its shape, to the usable part of the display.
    int width = config.width, height = config.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
        const float fit = std::min({1.f, usable.w * 0.95f / width, usable.h * 0.95f / height});
        width = std::max(1, static_cast<int>(width * fit));
        height = std::max(1, static_cast<int>(height * fit));
    }

    // Multisampled where the driver offers it: ask for the most samples first, then fewer, then
    // none, as a window or a context with the samples asked for may be refused.
    // On the desktop the window shows once its samples are settled (Open).
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#if !defined(RAILMAG_GLES)
    flags |= SDL_WINDOW_HIDDEN;
#endif
    for (int samples = std::max(0, config.multisamples);; samples /= 2) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_ || samples <= 1) break;
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_) {
        error = std::string("the window could not be created (SDL: ") + SDL_GetError() + ")";
        Close();
        return false;
    }
    if (!context_) {
        error =
            std::string("no OpenGL 3.3 core context could be had (SDL: ") + SDL_GetError() + ")";
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
#if !defined(RAILMAG_GLES)
    if (epoxy_gl_version() < 33) {
        error = "the OpenGL context is older than 3.3";
        Close();
        return false;
    }
#endif
    // Adaptive vsync first (a late frame tears instead of waiting a whole refresh), then plain.
    vsync_ = config.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!config.vsync) SDL_GL_SetSwapInterval(0);

    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    multisamples_ = samples > 1 ? samples : 0;
#if !defined(RAILMAG_GLES)
    // GLES multisamples whenever the framebuffer has samples; desktop GL is asked to.
    if (multisamples_) glEnable(GL_MULTISAMPLE);
#endif
    renderer_ = text(GL_RENDERER);
    softwareRenderer_ = IsSoftwareRenderer(renderer_);
    glDescription_ = "OpenGL " + text(GL_VERSION) + " / " + text(GL_RENDERER) +
                     (multisamples_ ? ", " + std::to_string(multisamples_) + "x multisampling" : ", no multisampling");
    // Typed text for the input fields (a desktop keyboard; SDL usually has this on already).
    SDL_StartTextInput();
    return true;
}

void SdlWindow::Close() {
    DestroySurface();
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With nothing else of SDL in use, let it release what it holds for the whole process
    // (its D-Bus connection among others).
    if (ownsVideo_ && SDL_WasInit(0) == 0) SDL_Quit();
    ownsVideo_ = false;
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

float SdlWindow::Dpi() const {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0))
        return 96.f;
    return ddpi;
}

}  // namespace rm::app
