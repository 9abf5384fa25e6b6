#pragma once
// The game modes a front end can play besides the main one. Each mode is a content folder of its
// own (content/modes/NAME, with its build.json), the content types it registers, and the bot's
// knowledge of its play. `--build NAME` picks one; the main mode is the build "game".
//
// Adding a mode is one entry in game_modes.cpp; see docs/modes.md.

#include <memory>
#include <string>
#include <vector>

#include "app/bot/mode_bot.h"

namespace rm {
class TypeRegistry;
}

namespace rm::app {

struct GameMode {
    std::string name;                                  // "runner_gate": the --build name and folder
    void (*registerTypes)(TypeRegistry&) = nullptr;    // the mode's content types
    std::unique_ptr<ModeBot> (*makeBot)() = nullptr;   // the bot's play of the mode
    bool shoots = false;  // its play fires shots (the balance report's shot columns mean something)
};

/// Every mode, in the order --help lists them.
const std::vector<GameMode>& GameModes();
/// The mode called NAME, or null (the main game and the demo are no modes).
const GameMode* FindGameMode(const std::string& name);

/// True for the builds whose scenes come from a content folder: the main game and every mode.
bool IsContentBuild(const std::string& build);
/// The content folder that BUILD plays, given the main content folder CONTENT_DIR:
/// CONTENT_DIR itself for the main game, CONTENT_DIR/modes/NAME for a mode.
std::string ContentDirOf(const std::string& build, const std::string& contentDir);

class Bot;
/// Gives BOT the play of BUILD's mode (nothing for the main game).
void UseModeBot(Bot& bot, const std::string& build);
/// True when the bot can play BUILD: the main game, or a mode with a bot of its own.
bool BotPlays(const std::string& build);
/// True when BUILD's play fires shots: the main game and the modes that say so.
bool BuildShoots(const std::string& build);

}  // namespace rm::app
