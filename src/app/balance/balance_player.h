#pragma once
// One simulated player of a balance run: a fresh store, the bot with the player's profile, the
// run's levels played one after another, a row for each. A run plays each in a process of its own
// (the game's singletons are per process); the benchmark plays one in its own process.

#include <functional>
#include <memory>
#include <string>

#include "app/balance/balance_table.h"
#include "app/bot/bot_run.h"
#include "app/common/run_options.h"

namespace rm {
class ContentLibrary;
}

namespace rm::app {

/// Where the players' stores go: every save is synced, and a player's store is thrown away when
/// the player is done, so they live in memory where the machine has a memory file system
/// (/dev/shm), and otherwise in the temporary folder ("").
std::string BalanceStoreFolder();

/// Plays player PLAYER (from 1) of the run RUN describes through LEVELS of LIBRARY's build, in a
/// new data directory under STORE_FOLDER (see UseFreshDataDir) that is removed afterwards, and
/// hands each level's row to ROW as it ends. Returns 0 when the levels played (a failed level is
/// a result), 2 when the store could not be made, 3 when a scene would not load.
int PlayBalancePlayer(long player, const BotOptions& levels, RunOptions run,
                      const std::shared_ptr<ContentLibrary>& library, const std::string& storeFolder,
                      const std::function<void(const BalanceRow&)>& row);

}  // namespace rm::app
