/*
 * Keeps one table of 32 names indexed by layer number and answers lookups from it in both
 * directions. Define keeps a non-empty name on a single layer and leaves a named layer's name
 * alone until ResetToDefaults, while GetMask turns names into bits through NameToLayer.
 */
#include "platform/core/layers.h"

#include <array>

#include "platform/core/log.h"

namespace rm {

namespace {
std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names{};
    names[0] = "Default";
    names[2] = "Ignore Raycast";
    names[5] = "UI";
    return names;
}
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Defaults();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    const auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Error("layer mask: no layer is named '" + std::string(name) + "'; it is left out of the mask");
            continue;
        }
        // "Default" and "UI" give 1 | 32, a mask of 33.
        mask |= 1u << layer;
    }
    return mask;
}

bool LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("layer '" + name + "': number " + std::to_string(layer) + " is outside 0..31");
        return false;
    }
    // Giving a layer the name it already has passes both clash checks and succeeds.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) {
        Log::Error("layer '" + name + "' is already layer " + std::to_string(existing) + ", not " +
                   std::to_string(layer));
        return false;
    }
    auto& n = Names();
    if (!n[layer].empty() && n[layer] != name) {
        Log::Error("layer " + std::to_string(layer) + " is already named '" + n[layer] + "', not '" + name + "'");
        return false;
    }
    n[layer] = std::move(name);
    return true;
}

std::string LayerMask::BuiltInName(int layer) {
    // A table apart from Names(), so names added through Define do not show up here.
    static const std::array<std::string, 32> builtIn = Defaults();
    return layer >= 0 && layer < 32 ? builtIn[static_cast<std::size_t>(layer)] : std::string();
}

void LayerMask::ResetToDefaults() { Names() = Defaults(); }

}  // namespace rm
