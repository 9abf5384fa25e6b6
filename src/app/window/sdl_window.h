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
    /// Samples per pixel for anti-aliasing (0, 2, 4); the window falls back to fewer, then to
    /// none, where the driver offers no such framebuffer. kAutomatic: 4 on a graphics card,
    /// none on a software renderer (the GL renderer's name tells), where 4x is most of a frame.
    static constexpr int kAutomatic = -1;
    int multisamples = kAutomatic;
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
    /// Samples per pixel the window draws with (0: no multisampling).
    int multisamples() const { return multisamples_; }
    /// True when the samples were chosen by the window (no number was asked for).
    bool multisamplesAutomatic() const { return multisamplesAutomatic_; }
    /// True when GL draws on the processor (llvmpipe, softpipe, SwiftShader).
    bool softwareRenderer() const { return softwareRenderer_; }
    /// Stops multisampling for the rest of the run; false where it cannot be (OpenGL ES keeps
    /// the samples its context was made with).
    bool StopMultisampling();
    /// "OpenGL 4.5 (Core Profile) Mesa ... / llvmpipe", for the log.
    const std::string& glDescription() const { return glDescription_; }
    SDL_Window* handle() const { return window_; }

private:
    // Open's steps: SDL's video (the display), then the window with its GL context; a window
    // made again goes back to the display alone.
    bool StartVideo(std::string& error);
    bool MakeSurface(const WindowConfig& config, std::string& error);
    void DestroySurface();
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
    int multisamples_ = 0;
    bool multisamplesAutomatic_ = false;
    bool softwareRenderer_ = false;
    std::string renderer_;  // GL_RENDERER's text
    bool ownsVideo_ = false;
    std::string glDescription_;
};

}  // namespace rm::app
