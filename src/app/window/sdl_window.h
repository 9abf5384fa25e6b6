#pragma once
// SdlWindow: the game's window and its OpenGL 3.3 core context. Portrait phone shape by default,
// resizable and high-DPI aware: the drawable (pixels) may be larger than the window (points).

#include <string>

struct SDL_Window;

namespace rm::app {

struct WindowConfig {
    std::string title = "Railmag";
    int width = 540;  // window points; shrunk to fit a smaller desktop, keeping the shape
    int height = 960;
    bool vsync = true;
    /// Samples per pixel for anti-aliasing; the window falls back to fewer, then to none, where
    /// the driver offers no such framebuffer.
    int multisamples = 4;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Opens the window and makes its GL context current. On failure returns false with ERROR
    /// saying what could not be had (no display, no GL 3.3).
    bool Open(const WindowConfig& config, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    void SwapBuffers();
    /// Size of the GL drawable in pixels.
    void DrawableSize(int& width, int& height) const;
    /// Size of the window in the units SDL reports mouse positions in.
    void WindowSize(int& width, int& height) const;
    /// Dots per inch of the display the window is on (96 when SDL cannot tell).
    float Dpi() const;
    /// True when the swap waits for the display's refresh.
    bool vsync() const { return vsync_; }
    /// Samples per pixel of the window's framebuffer (0: no multisampling).
    int multisamples() const { return multisamples_; }
    /// "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe", for the log.
    const std::string& glDescription() const { return glDescription_; }
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    int multisamples_ = 0;
    bool ownsVideo_ = false;
    std::string glDescription_;
};

}  // namespace rm::app
