#include "app/bot/bot_profile.h"

#include <algorithm>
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
    p.preferencePick = rng();
    p.saves = rng() % 10u < 3u;
    p.seed = rng();
    p.preferenceChosen = false;
    if (!upgrades.empty()) p.ChoosePreference(upgrades);
    return p;
}

void BotProfile::ChoosePreference(std::vector<std::string> upgrades) {
    if (preferenceChosen) return;
    preferenceChosen = true;
    std::sort(upgrades.begin(), upgrades.end());
    upgrades.erase(std::unique(upgrades.begin(), upgrades.end()), upgrades.end());
    const uint32_t pick = preferencePick % static_cast<uint32_t>(upgrades.size() + 1);
    preferredUpgrade = pick < upgrades.size() ? upgrades[pick] : "";
    saver = saves && !preferredUpgrade.empty();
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
