#include "app/window/multisample_choice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace rm::app {

bool IsSoftwareRenderer(std::string_view renderer) {
    std::string lower(renderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Mesa's gallium and classic software drivers, Google's (alone or under ANGLE), Apple's
    // fallback ("Apple Software Renderer") and Windows' WARP and GDI ones.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "swiftshader", "software", "basic render driver",
                             "gdi generic"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

int AutomaticMultisamples(std::string_view renderer) { return IsSoftwareRenderer(renderer) ? 0 : kCardMultisamples; }

bool MultisampleBudget::Note(double seconds) {
    if (spent_ || seconds > kPauseSeconds) return false;
    if (!(seconds > budget_ * kTolerance)) {
        over_ = 0;
        return false;
    }
    over_ += seconds;
    if (over_ < kPatienceSeconds) return false;
    spent_ = true;
    return true;
}

}  // namespace rm::app
