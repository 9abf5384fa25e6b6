#pragma once
// BotProfile: how one simulated player differs from the bot's steady hand. The default profile
// is the plain bot: perfect aim, no delay, every gate seen, the cheapest upgrade bought at once.
// Balance runs draw a profile per player from a seed, so a crowd of players spreads the way
// real ones do and the same seed always gives the same crowd.

#include <cstdint>
#include <string>
#include <vector>

namespace rm::app {

struct BotProfile {
    float aimNoise = 0;       // world units: how far off the chosen line the finger wanders
    int reactionFrames = 0;   // frames between seeing where to go and the finger going there
    float gateMissRate = 0;   // share of gates the player does not notice in time
    std::string preferredUpgrade;  // bought first whenever it can be afforded; "" for none
    bool saver = false;       // buys only the preferred upgrade, saving up for it
    uint32_t seed = 0;        // for the player's own draws during play
    uint32_t preferencePick = 0;  // which of the build's upgrades it prefers, once they are known
    bool saves = false;           // a saver, once it has a preference
    bool preferenceChosen = true; // false until ChoosePreference has seen the build's upgrades

    /// A player drawn from SEED: noise up to 0.6 units, up to 12 frames (0.2 s) of delay, up to
    /// a third of the gates missed, a preference among UPGRADES (or none) and three in ten savers.
    /// With no UPGRADES the preference waits for ChoosePreference (the bot calls it when the
    /// build first offers its upgrades).
    static BotProfile Draw(uint32_t seed, const std::vector<std::string>& upgrades = {});
    /// Settles the preference among UPGRADES (in name order), once: one of them or none.
    void ChoosePreference(std::vector<std::string> upgrades);

    /// "aim 0.31, delay 7 frames, misses 12% of gates, prefers Range, saves".
    std::string Describe() const;
};

}  // namespace rm::app
