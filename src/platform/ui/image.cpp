#include "platform/ui/image.h"

#include <cmath>

#include "platform/math/math.h"

namespace rm {

void Image::SetFillAmount(float amount) {
    // NaN would poison every later tween from this value; treat it as empty.
    fillAmount_ = std::isnan(amount) ? 0.f : math::Clamp01(amount);
}

}  // namespace rm
