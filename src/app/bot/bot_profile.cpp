#include "app/bot/bot_profile.h"

#include <cstdio>
#include <random>

namespace rm::app {

BotProfile BotProfile::Draw(uint32_t seed, const std::vector<std::string>& upgrades) {
    // One generator per player; each trait takes its own draw in a fixed order, so adding a trait
    // at the end keeps every earlier one of a seed as it was.
    std::mt19937 rng(seed);
    const auto unit = [&rng] { return static_cast<float>(rng() % 1000000u) / 1000000.f; };
    BotProfile p;
    p.aimNoise = 0.6f * unit();
    p.reactionFrames = static_cast<int>(rng() % 13u);
    p.gateMissRate = 0.33f * unit();
    const uint32_t pick = rng() % static_cast<uint32_t>(upgrades.size() + 1);
    if (pick < upgrades.size()) p.preferredUpgrade = upgrades[pick];
    p.saver = !p.preferredUpgrade.empty() && rng() % 10u < 3u;
    p.seed = rng();
    return p;
}

std::string BotProfile::Describe() const {
    char text[200];
    std::snprintf(text, sizeof text, "aim %.2f, delay %d frames, misses %.0f%% of gates, %s%s",
                  static_cast<double>(aimNoise), reactionFrames,
                  static_cast<double>(gateMissRate) * 100,
                  preferredUpgrade.empty() ? "buys the cheapest"
                                           : ("prefers " + preferredUpgrade).c_str(),
                  saver ? ", saves" : "");
    return text;
}

}  // namespace rm::app
