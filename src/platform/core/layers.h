#pragma once
// Layers: a table of up to 32 named layers. The engine names three, as every engine does:
// 0 "Default", 2 "Ignore Raycast" and 5 "UI"; a content build's build.json names the rest.
// A mask has bit N set for layer N.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rm {

class LayerMask {
public:
    /// The number of layer NAME, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of layer N, or "" when unnamed.
    static std::string LayerToName(int layer);
    /// A mask of the named layers; unknown names are skipped with an error line.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Names layer N (0..31). Returns false (and logs) for a bad number or a clash.
    static bool Define(int layer, std::string name);
    /// The engine's own name for layer N ("Default", "Ignore Raycast", "UI"), or "".
    static std::string BuiltInName(int layer);
    /// Back to the built-in table.
    static void ResetToDefaults();
    static constexpr uint32_t kEverything = 0xffffffffu;
};

}  // namespace rm
