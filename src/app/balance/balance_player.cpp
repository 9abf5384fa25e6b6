/*
 * Plays one simulated player from an empty store to the last requested level and reports each
 * finished level through a callback. The player's own seed feeds both the run and the bot's
 * profile. The store has to be ready before the engine starts, and it is deleted only after the
 * engine is gone.
 */
#include "app/balance/balance_player.h"

#include <unistd.h>

#include <filesystem>

#include "app/balance/balance_run.h"
#include "app/bot/bot.h"
#include "app/bot/bot_profile.h"
#include "app/common/engine_setup.h"
#include "app/common/game_modes.h"
#include "platform/content/content_library.h"
#include "platform/content/scene_loader.h"
#include "platform/core/engine.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {

// Creating entries in a directory takes both write and search permission, hence the two access
// flags. The error_code overload turns a failed lookup into false instead of an exception.
std::string BalanceStoreFolder() {
    std::error_code ec;
    return std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "";
}

int PlayBalancePlayer(long player, const BotOptions& levels, RunOptions run,
                      const std::shared_ptr<ContentLibrary>& library, const std::string& storeFolder,
                      const std::function<void(const BalanceRow&)>& row) {
    const uint32_t seed = PlayerSeed(run.seed, player);
    run.seed = seed;
    run.analytics = false;
    // Drops any folder the caller named, since whatever run.dataDir holds at the end is deleted
    // with all its contents.
    run.dataDir.clear();
    if (!UseFreshDataDir(run, "--balance", storeFolder)) return 2;
    // The fresh folder already exists at this point, so this early return has to remove it too.
    if (PrepareRun(run).empty()) {
        std::error_code ec;
        std::filesystem::remove_all(run.dataDir, ec);
        return 2;
    }
    PrepareBotStore(levels.first, library.get());

    int code = 0;
    {
        Engine engine;
        InstallEngineSystems(engine);
        SceneManager::SetBuild(ContentBuildList(library));
        Bot& bot = engine.AddSystem<Bot>();
        // The build's own bot; the player's favourite is settled among the upgrades the build
        // offers once the bot first sees them.
        UseModeBot(bot, run.build);
        bot.SetProfile(BotProfile::Draw(seed));
        const bool shots = BuildShoots(run.build);
        // Subscribed before the first scene loads, so no level can end unheard. The callback keeps
        // a reference to row, which outlives the bot and the engine.
        const Subscription rows = bot.onLevelDone.Subscribe([player, shots, &row](const BotLevelResult& r) {
            BalanceRow done;
            done.player = static_cast<int>(player);
            done.level = r.level;
            done.seconds = r.seconds;
            // With moneyEarned 50 and moneySpent 30 the row shows 80 earned.
            done.moneyEarned = r.moneyEarned + r.moneySpent;  // what the level paid, before purchases
            done.moneySpent = r.moneySpent;
            done.moneyTotal = r.totalMoney;
            done.xp = r.xp;
            done.upgradesBought = r.upgradesBought;
            done.fired = r.fired;
            done.hits = r.hits;
            done.shots = shots;
            done.completed = r.completed;
            done.upgrades = r.upgrades;
            row(done);
        });
        SceneManager::LoadScene(0);
        code = RunBotLevels(engine, bot, levels, [](const std::string&) {});
        PlayerPrefs::Close();
        // A failed level is a result; only a scene that would not load is the player's fault.
        code = code == 3 ? 3 : 0;
    }
    std::error_code ec;
    std::filesystem::remove_all(run.dataDir, ec);
    return code;
}

}  // namespace rm::app
