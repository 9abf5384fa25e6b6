/*
 * Answers every question about a build name by looking it up in one table of modes. The main build
 * has no entry there, so each function that must accept it handles that name apart from the
 * lookup. An unknown name finds nothing, which the callers treat as "not a mode" and not as an
 * error.
 */
#include "app/common/game_modes.h"

#include "app/bot/bot.h"
#include "app/bot/modes/arcade_idle_bot.h"
#include "app/bot/modes/merge_clicker_bot.h"
#include "app/bot/modes/merge_gate_bot.h"
#include "app/bot/modes/runner_gate_bot.h"
#include "app/bot/modes/runner_merge_bot.h"
#include "app/common/builds.h"
#include "modes/arcade_idle/arcade_idle_mode.h"
#include "modes/merge_clicker/merge_clicker_mode.h"
#include "modes/merge_gate/merge_gate_mode.h"
#include "modes/runner_gate/runner_gate_mode.h"
#include "modes/runner_merge/runner_merge_mode.h"
#include "platform/content/content_files.h"

namespace rm::app {

const std::vector<GameMode>& GameModes() {
    // Built on the first call and const afterwards, so the pointers FindGameMode returns into it
    // stay valid between calls.
    static const std::vector<GameMode> modes = [] {
        std::vector<GameMode> m;
        // The last value sets shoots; the entries below leave it at false, so BuildShoots denies
        // them.
        m.push_back({"runner_gate", &RegisterRunnerGateMode, &MakeRunnerGateBot, true});
        m.push_back({"merge_gate", &RegisterMergeGateMode, &MakeMergeGateBot});
        m.push_back({"runner_merge", &RegisterRunnerMergeMode, &MakeRunnerMergeBot});
        m.push_back({"merge_clicker", &RegisterMergeClickerMode, &MakeMergeClickerBot});
        m.push_back({"arcade_idle", &RegisterArcadeIdleMode, &MakeArcadeIdleBot});
        return m;
    }();
    return modes;
}

const GameMode* FindGameMode(const std::string& name) {
    for (const GameMode& m : GameModes())
        if (m.name == name) return &m;
    return nullptr;
}

bool IsContentBuild(const std::string& build) { return build == kContentBuild || FindGameMode(build); }

std::string ContentDirOf(const std::string& build, const std::string& contentDir) {
    // Unknown names get the main folder too, not only the main build.
    if (!FindGameMode(build)) return contentDir;
    return contentDir + "/" + kModesFolder + "/" + build;
}

void UseModeBot(Bot& bot, const std::string& build) {
    // Relies on the entry having a makeBot, as every one in the table does.
    if (const GameMode* mode = FindGameMode(build)) bot.SetModeBot(mode->makeBot());
}

bool BotPlays(const std::string& build) {
    const GameMode* mode = FindGameMode(build);
    return build == kContentBuild || (mode && mode->makeBot);
}

bool BuildShoots(const std::string& build) {
    const GameMode* mode = FindGameMode(build);
    return build == kContentBuild || (mode && mode->shoots);
}

}  // namespace rm::app
