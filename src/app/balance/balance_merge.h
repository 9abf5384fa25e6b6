#pragma once
// Joining a balance run played in shards. A run split with --shard K/N over the machines of a
// batch job writes one CSV per shard, each with the header lines a whole run writes and the rows
// of its own players; merging them gives the file one machine would have written, byte for byte:
// the header once, then every row in player and level order, each line as its shard wrote it.

#include <string>
#include <vector>

namespace rm::app {

/// One shard's file as read: the lines above its rows, its rows, and where it came from.
struct BalanceShard {
    std::string file;
    std::vector<std::string> header;
    std::vector<std::string> rows;
};

/// Reads shard FILE. False with ERROR ("<file>:<line>: <what is wrong>") when it cannot be read,
/// has no header, or a line among the rows is not a row.
bool ReadBalanceShard(const std::string& file, BalanceShard& shard, std::string& error);

/// The merged file's text from SHARDS, or "" with ERROR when their headers differ, a player's
/// rows come from two shards, or a player between the first and the last is in no shard.
std::string MergeBalanceShards(const std::vector<BalanceShard>& shards, std::string& error);

/// --balance-merge: reads FILES, writes the merged CSV to OUT (atomically) and prints the table a
/// whole run prints. 0 when written, 2 for a shard refused or OUT not written.
int RunBalanceMerge(const std::vector<std::string>& files, const std::string& out);

}  // namespace rm::app
