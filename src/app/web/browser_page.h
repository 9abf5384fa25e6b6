#pragma once
// What the game reads from and asks of the page it runs in (page.html.in): the device's pixel
// ratio and the scale the canvas is drawn at, the notch's insets, the phone's motor and the name
// of the graphics behind WebGL.

#include <string>

#include "app/window/game_viewport.h"
#include "platform/services/haptics.h"

namespace rm::app {

/// Before the window opens: the game's haptics go to the browser, and the canvas starts at
/// the first render scale.
void SetUpBrowserPage();
/// Once a frame: moves the render scale with the frame rate (app/window/render_scale.h),
/// saying so in the log.
void FollowBrowserFrameRate();

/// The screen's pixels per CSS pixel, as the device has it (not the render scale).
float BrowserDeviceRatio();
/// Draws the canvas at SCALE pixels a CSS pixel from the next frame on.
void BrowserSetRenderScale(float scale);
/// The renderer behind WebGL ("Adreno (TM) 650", "ANGLE (Google, Vulkan 1.3.0 (SwiftShader
/// Device ...))") where the browser tells it, "" where it keeps it to itself.
std::string BrowserGraphicsName();
/// The safe-area insets the browser gives the page, in CSS pixels.
ScreenInsets BrowserSafeInsets();

/// Haptics through the browser's Vibration API: no preset feels, so the game's calls fall back
/// to plain buzzes of their own lengths; a browser without the API ignores them.
class BrowserHaptics : public HapticsBackend {
public:
    void Initialize() override {}
    bool SupportsPresets() const override { return false; }
    /// A preset asked for directly buzzes for a length that matches its feel.
    void Play(HapticType type) override;
    void Vibrate(int milliseconds) override;
};

}  // namespace rm::app
