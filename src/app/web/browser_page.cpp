/*
 * Connects the game to JavaScript functions on the page it runs in. Each EM_JS bridge checks for
 * its page function first, so a page without it yields a default or does nothing. SetUpBrowserPage
 * must run before FollowBrowserFrameRate has any effect, because it creates the shared
 * gRenderScale. After that, each frame's duration is fed to gRenderScale, and its scale goes to
 * the page and the log when it changes.
 */
#include "app/web/browser_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/window/render_scale.h"
#include "platform/core/log.h"

// clang-format off
EM_JS(double, railmag_device_ratio, (), { return window.railmagDeviceRatio ? window.railmagDeviceRatio() : (window.devicePixelRatio || 1); });
EM_JS(void, railmag_set_render_scale, (double scale), { if (window.railmagSetRenderScale) window.railmagSetRenderScale(scale); });
// SIDE indexes the array the page returns, so it must stay within 0 to 3.
EM_JS(double, railmag_safe_inset, (int side), { return window.railmagSafeInsets ? window.railmagSafeInsets()[side] : 0; });
EM_JS(void, railmag_vibrate, (int milliseconds), { if (window.railmagVibrate) window.railmagVibrate(milliseconds); });
EM_JS(void, railmag_graphics_name, (char* out, int size), { stringToUTF8(window.railmagGraphicsName ? window.railmagGraphicsName() : '', out, size); });
// clang-format on

namespace rm::app {
namespace {

// Empty until SetUpBrowserPage fills it, which FollowBrowserFrameRate takes as a sign to do
// nothing.
std::optional<RenderScale> gRenderScale;
// Zero means no frame has been timed yet.
double gLastFrameMs = 0;

void SayRenderScale(const RenderScale& scale) {
    char line[120];
    // %.2g keeps two significant digits, so a ratio of 2.625 is logged as 2.6.
    std::snprintf(line, sizeof line, "web: render scale %.2g (the device has %.2g pixels a point)", scale.scale(),
                  scale.deviceRatio());
    Log::Info(line);
}

}  // namespace

void SetUpBrowserPage() {
    Haptics::SetBackend(std::make_shared<BrowserHaptics>());
    gRenderScale.emplace(BrowserDeviceRatio(), 1.0 / 60);
    // The first scale has to be sent here, since later frames send it only after a change.
    BrowserSetRenderScale(gRenderScale->scale());
    SayRenderScale(*gRenderScale);
}

void FollowBrowserFrameRate() {
    if (!gRenderScale) return;
    const double now = emscripten_get_now();
    // The clock is in milliseconds: frames at 1000 and 1016 give 0.016 seconds. The first frame
    // has no predecessor and counts as 0.
    const double seconds = gLastFrameMs > 0 ? (now - gLastFrameMs) / 1000 : 0;
    gLastFrameMs = now;
    if (gRenderScale->AddFrame(seconds)) {
        BrowserSetRenderScale(gRenderScale->scale());
        SayRenderScale(*gRenderScale);
    }
}

std::string BrowserGraphicsName() {
    char name[256] = {};
    // stringToUTF8 cuts the name to fit and ends it with a zero, so at most 255 bytes come back.
    railmag_graphics_name(name, static_cast<int>(sizeof name));
    return name;
}

float BrowserDeviceRatio() { return static_cast<float>(railmag_device_ratio()); }

void BrowserSetRenderScale(float scale) { railmag_set_render_scale(scale); }

ScreenInsets BrowserSafeInsets() {
    auto side = [](int i) { return std::max(0.f, static_cast<float>(railmag_safe_inset(i))); };
    return {side(0), side(1), side(2), side(3)};
}

void BrowserHaptics::Play(HapticType type) {
    switch (type) {
        case HapticType::Selection:
        case HapticType::LightImpact: Vibrate(20); break;
        case HapticType::SoftImpact:
        case HapticType::RigidImpact: Vibrate(35); break;
        case HapticType::MediumImpact:
        case HapticType::Success: Vibrate(60); break;
        case HapticType::HeavyImpact:
        case HapticType::Warning:
        case HapticType::Failure: Vibrate(100); break;
    }
}

// A negative length becomes 0 before it reaches the page.
void BrowserHaptics::Vibrate(int milliseconds) { railmag_vibrate(std::max(0, milliseconds)); }

}  // namespace rm::app
