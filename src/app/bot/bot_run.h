#pragma once
// Running the bot from a front end: its flags (--bot, --levels A-B), the fresh store it starts
// from, the one line it prints per level, and the headless loop that plays levels A to B.

#include <functional>
#include <string>

#include "app/bot/bot.h"
#include "app/common/command_line.h"
#include "app/common/run_options.h"

namespace rm {
class ContentLibrary;
}

namespace rm::app {

struct BotOptions {
    bool enabled = false;
    long first = 1, last = 1;  // the stored levels to play, inclusive
    bool levelsGiven = false;
};

/// Adds --bot and --levels to CL, writing into OPTIONS (which must outlive the parse).
void AddBotFlags(CommandLine& cl, BotOptions& options);
/// Reads "A-B" (or a single "N") into FIRST and LAST; returns an error text or "".
std::string ParseLevelRange(const std::string& text, long& first, long& last);

/// Before PrepareRun: the bot plays from a fresh store, in a new temporary data directory unless
/// one was given. Returns false (with an error line) when no directory can be made.
bool ChooseBotDataDir(RunOptions& run);
/// After PrepareRun: empties the store and, for a FIRST above 1, leaves it as a player's who has
/// come that far: the first-run values (from LIBRARY's upgrade and money assets) with "Level" =
/// FIRST, so that the loader opens it and the game's first-run step leaves it alone.
void PrepareBotStore(long first, const ContentLibrary* library);

/// "Level 3: completed in 41.2 s, money +96 (total 210), xp 12, bullets fired 40 hit 31,
/// upgrades 1", or "Level 3: failed (why) after ...".
std::string FormatLevelLine(const BotLevelResult& result);

/// Where the level lines go; the default prints them to stdout.
using LineSink = std::function<void(const std::string&)>;

/// Plays stored levels OPTIONS.first to .last in ENGINE (whose bot, systems and build are set up
/// and whose loader scene is loading), giving one line per level to SINK. Returns 0 when every
/// level completed, 1 when one failed (the run stops there), 3 when a scene would not load.
int RunBotLevels(Engine& engine, Bot& bot, const BotOptions& options,
                 const LineSink& sink = nullptr, double step = 1.0 / 60);

}  // namespace rm::app
