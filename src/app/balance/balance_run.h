#pragma once
// A balance run: many simulated players through a range of levels, each from a fresh store, to
// see the economy the way a crowd of players meets it. Each player is a bot with a profile drawn
// from the run's seed (see BotProfile) and plays in a process of its own, because the game's
// singletons are per process; as many run at once as there are cores. The rows go to a CSV file
// and a summary table goes to stdout; progress shows on stderr.

#include <memory>
#include <string>
#include <vector>

#include "app/bot/bot_run.h"
#include "app/common/command_line.h"
#include "app/common/run_options.h"

namespace rm {
class ContentLibrary;
}

namespace rm::app {

struct BalanceOptions {
    bool enabled = false;
    long players = 20;
    long jobs = 0;  // processes at once; 0: one per core
    std::string csv = "balance.csv";
    // --shard K/N: this machine plays players K, K + N, K + 2N ... of the run (K from 1).
    long shard = 1, shards = 1;
    bool shardGiven = false;
    std::vector<std::string> merge;  // --balance-merge: shard CSVs to join into csv
    bool csvGiven = false;  // --csv named the file: it may be overwritten
    bool force = false;     // --force: the default file may be overwritten too
    std::vector<std::string> tuning;  // the run's --set assignments, for the CSV's first lines
};

/// Adds --balance, --players, --jobs, --csv, --force, --shard and --balance-merge to CL, writing
/// into OPTIONS.
void AddBalanceFlags(CommandLine& cl, BalanceOptions& options);

/// The profile seed of player PLAYER (from 1) of a run seeded SEED.
uint32_t PlayerSeed(long long seed, long player);

/// Plays the run: levels LEVELS.first to .last of LIBRARY's build for OPTIONS.players players,
/// the run's seed from RUN. Returns 0 when every player's process ended normally (levels that
/// failed are data, not errors), 1 when one did not, 2 when the CSV cannot be written or is there
/// already (and neither --csv named it nor --force was given).
int RunBalance(const BalanceOptions& options, const BotOptions& levels, const RunOptions& run,
               const std::shared_ptr<ContentLibrary>& library);

}  // namespace rm::app
