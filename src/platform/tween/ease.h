#pragma once
// Ease: the shape of a tween's progress over time. Every curve maps 0 to 0 and 1 to 1; the
// back and elastic ones overshoot in between.

#include <cstdint>
#include <optional>
#include <string_view>

namespace rm {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The ease every tween gets unless it asks for another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress at T (0..1) along EASE.
float Evaluate(Ease ease, float t);

/// The ease's name as content files write it ("OutQuad").
std::string_view EaseName(Ease ease);
/// The ease named NAME, or nothing when no ease has that name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace rm
