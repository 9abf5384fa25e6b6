/*
 * Converts the safe area from pixels to fractions of the screen and uses them as anchors.
 */
#include "platform/ui/safe_area_fitter.h"

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/ui/rect_transform.h"

namespace rm {

void SafeAreaFitter::Fit() {
    const float w = float(Screen::width()), h = float(Screen::height());
    // Without a screen size there is nothing to divide by, so the anchors stay unchanged.
    if (w <= 0 || h <= 0) return;
    const ScreenRect area = Screen::safeArea();
    RectTransform& rt = gameObject().GetOrAddComponent<RectTransform>();
    rt.SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace rm
