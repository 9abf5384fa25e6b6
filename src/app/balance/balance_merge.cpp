/*
 * Reads the CSV shards of a balance run, checks that they fit together and joins them into one
 * file. Each shard is split into header lines and row lines kept as raw text; a row is parsed only
 * to check it, to find its player and level, or to fill the printed table. The merge orders
 * pointers to those lines and copies the originals out, so no number is formatted anew. The table
 * is printed only once the merged file is written.
 */
#include "app/balance/balance_merge.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "app/balance/balance_table.h"
#include "platform/core/regular_file.h"
#include "platform/prefs/store_file.h"

namespace rm::app {
namespace {

std::string ShardPlace(const std::string& file, std::size_t line) { return file + ":" + std::to_string(line); }

}  // namespace

bool ReadBalanceShard(const std::string& file, BalanceShard& shard, std::string& error) {
    std::string text, why;
    if (ReadRegularFile(file, text, why) != FileRead::Read) {
        error = file + ": cannot be read" + (why.empty() ? std::string() : " (" + why + ")");
        return false;
    }
    std::istringstream in(text);
    // Starts from an empty shard even if the caller passes a used one: the loop tells header from
    // rows by whether shard.rows is still empty.
    shard = BalanceShard{file, {}, {}};
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        BalanceRow row;
        const bool isRow = FromCsvLine(line, row);
        // Lines count as header until the first one that parses as a row. From then on a line that
        // does not parse refuses the whole shard, with its line number counted from 1.
        if (!isRow && shard.rows.empty()) {
            shard.header.push_back(line);
            continue;
        }
        if (!isRow) {
            error = ShardPlace(file, number) + ": not a row of a balance run: \"" + line + "\"";
            return false;
        }
        shard.rows.push_back(line);
    }
    if (in.bad()) {
        error = file + ": cannot be read";
        return false;
    }
    // Catches an empty file as well as one whose very first line is already a row.
    if (shard.header.empty()) {
        error = file + ": no header line (is it a balance CSV?)";
        return false;
    }
    return true;
}

std::string MergeBalanceShards(const std::vector<BalanceShard>& shards, std::string& error) {
    if (shards.empty()) {
        error = "no shards to merge";
        return "";
    }
    const BalanceShard& first = shards.front();
    // Sort key and a pointer to the line inside the caller's shards, which must stay unchanged
    // until the text has been built.
    struct Placed {
        int player, level;
        const std::string* line;
    };
    std::vector<Placed> rows;
    std::map<int, const BalanceShard*> owner;  // player -> the shard that played them
    for (const BalanceShard& shard : shards) {
        if (shard.header != first.header) {
            error = shard.file + ": its header differs from " + first.file +
                    "'s: the shards come from different runs or versions";
            return "";
        }
        for (const std::string& line : shard.rows) {
            BalanceRow row;
            FromCsvLine(line, row);
            const auto [it, fresh] = owner.emplace(row.player, &shard);
            // Many rows of one player are normal within a shard, so only a different owner is an
            // error. Shards are told apart by address, which means the same file listed twice is
            // refused at its first row.
            if (!fresh && it->second != &shard) {
                error = shard.file + ": player " + std::to_string(row.player) + " is in " + it->second->file +
                        " too (a shard given twice?)";
                return "";
            }
            rows.push_back({row.player, row.level, &line});
        }
    }
    if (!owner.empty()) {
        // The map iterates in player order, so the numbers must rise by one from the lowest
        // present. With players 4, 5 and 7, expected is 6 when 7 comes up, and player 6 is
        // reported. Shards without rows pass, leaving just the header.
        int expected = owner.begin()->first;
        for (const auto& [player, shard] : owner) {
            if (player != expected) {
                error = "player " + std::to_string(expected) + " is in no shard (a shard is missing?)";
                return "";
            }
            ++expected;
        }
    }
    // Rows of one player come from one shard in the order played; the sort keeps that order.
    std::stable_sort(rows.begin(), rows.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.player, a.level) < std::tie(b.player, b.level);
    });
    std::string text;
    for (const std::string& line : first.header) text += line + "\n";
    for (const Placed& r : rows) text += *r.line + "\n";
    return text;
}

int RunBalanceMerge(const std::vector<std::string>& files, const std::string& out) {
    std::vector<BalanceShard> shards(files.size());
    std::string error;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!ReadBalanceShard(files[i], shards[i], error)) {
            std::fprintf(stderr, "railmag-headless: %s\n", error.c_str());
            return 2;
        }
    const std::string text = MergeBalanceShards(shards, error);
    // Empty text can stand for failure because each shard read above has at least one header line,
    // so a successful merge is never empty.
    if (text.empty()) {
        std::fprintf(stderr, "railmag-headless: --balance-merge: %s\n", error.c_str());
        return 2;
    }
    // Written beside OUT and moved over it, so a failed write never leaves half a report; a pipe
    // or a device in OUT's place is never replaced.
    if (std::string why; !store_file::WriteAtomically(out, text, why)) {
        std::fprintf(stderr, "railmag-headless: --csv %s could not be written (%s)\n", out.c_str(), why.c_str());
        return 2;
    }
    std::vector<BalanceRow> rows;
    std::size_t players = 0;
    for (const BalanceShard& shard : shards)
        for (const std::string& line : shard.rows) {
            BalanceRow row;
            FromCsvLine(line, row);
            rows.push_back(row);
        }
    std::sort(rows.begin(), rows.end(), [](const BalanceRow& a, const BalanceRow& b) {
        return std::tie(a.player, a.level) < std::tie(b.player, b.level);
    });
    // Counts a player at each change of number, which relies on the sort above: players 1, 1, 2
    // give 1 + 0 + 1 = 2.
    for (std::size_t i = 0; i < rows.size(); ++i) players += i == 0 || rows[i].player != rows[i - 1].player;
    std::printf("%s", FormatBalanceTable(rows).c_str());
    std::printf("balance: %zu players, %zu level rows in %s (merged from %zu shards)\n", players, rows.size(),
                out.c_str(), shards.size());
    return 0;
}

}  // namespace rm::app
