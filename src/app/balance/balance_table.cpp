/*
 * Converts the rows of a balance run to CSV text and back, and formats them as the tables printed
 * at the end. The same line format carries rows from the player processes to the parent and into
 * the file, so writer, reader and header must agree on twelve columns in one order. The table
 * groups rows by level for percentiles, then works out when each player first bought each upgrade,
 * and ends with the summary over the whole run. Rows may come in any order: sorted containers and
 * smallest-level searches give the same text regardless.
 */
#include "app/balance/balance_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace rm::app {

std::string BalanceCsvPreamble(const BalanceRunInfo& info) {
    char line[256];
    std::snprintf(line, sizeof line, "# build %s, seed %lld, levels %ld-%ld, players %ld\n", info.build.c_str(),
                  info.seed, info.firstLevel, info.lastLevel, info.players);
    std::string out = line;
    for (const std::string& assignment : info.tuning) out += "# set " + assignment + "\n";
    return out;
}

// The order here matches the format in ToCsvLine and the cell indexes in FromCsvLine. A new column
// means changing all three, and the cell count that the reader expects.
std::string BalanceCsvHeader() {
    return "player,level,seconds,money_earned,money_total,xp,upgrades_bought,shots_fired,"
           "shots_hit,result,upgrade_levels,money_spent";
}

std::string ToCsvLine(const BalanceRow& r) {
    std::string upgrades;
    for (const auto& [name, level] : r.upgrades) {
        // The cell lists name=level pairs apart by spaces: a name's own spaces and commas
        // ("ADD BALL") are written as underscores.
        std::string shown = name;
        // The equals sign is replaced too, because the reader splits a pair at its first one. "ADD
        // BALL" at level 3 becomes ADD_BALL=3, and reading it back keeps the underscore.
        for (char& c : shown)
            if (c == ' ' || c == ',' || c == '=') c = '_';
        upgrades += (upgrades.empty() ? "" : " ") + shown + "=" + std::to_string(level);
    }
    // This text fills two columns at once: the lone comma stands for two empty cells and keeps the
    // column count at twelve.
    char shots[48] = ",";
    if (r.shots) std::snprintf(shots, sizeof shots, "%lld,%lld", r.fired, r.hits);
    char line[600];
    // Money and xp keep six significant digits: 1234567 is written as 1.23457e+06 and read back as
    // 1234570. The parent's rows have passed through this format, so its table works from the
    // rounded values.
    std::snprintf(line, sizeof line, "%d,%d,%.2f,%.6g,%.6g,%.6g,%d,%s,%s,%s,%.6g", r.player, r.level, r.seconds,
                  static_cast<double>(r.moneyEarned), static_cast<double>(r.moneyTotal), static_cast<double>(r.xp),
                  r.upgradesBought, shots, r.completed ? "completed" : "failed", upgrades.c_str(),
                  static_cast<double>(r.moneySpent));
    return line;
}

// R is meaningful only when the result is true: a malformed upgrade is found after the other
// fields have been filled in.
bool FromCsvLine(const std::string& line, BalanceRow& r) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    // getline yields no cell after a trailing comma: "a,b," gives two cells, and this adds the
    // empty third.
    if (line.size() && line.back() == ',') cells.emplace_back();
    if (cells.size() != 12) return false;
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so a cell counts as a number only when it
    // was read to its end. NAN marks a refusal, which means that a cell spelling out nan is
    // refused as well.
    const auto number = [&end](const std::string& s) {
        const double v = std::strtod(s.c_str(), &end);
        return (end && *end == '\0' && !s.empty()) ? v : NAN;
    };
    // A build that fires no shots leaves both shot cells empty.
    const bool shots = !cells[7].empty() || !cells[8].empty();
    // The first nine columns are numeric. Skipped shot cells keep the 0 set here, so fired and
    // hits become 0. If just one of the two is empty, SHOTS is true and the empty one fails the
    // line.
    double v[9] = {};
    for (int i = 0; i < 9; ++i) {
        if (!shots && (i == 7 || i == 8)) continue;
        if (std::isnan(v[i] = number(cells[static_cast<std::size_t>(i)]))) return false;
    }
    if (cells[9] != "completed" && cells[9] != "failed") return false;
    const double spent = number(cells[11]);
    if (std::isnan(spent)) return false;
    r = BalanceRow{};
    r.shots = shots;
    r.moneySpent = static_cast<float>(spent);
    r.player = static_cast<int>(v[0]);
    r.level = static_cast<int>(v[1]);
    r.seconds = v[2];
    r.moneyEarned = static_cast<float>(v[3]);
    r.moneyTotal = static_cast<float>(v[4]);
    r.xp = static_cast<float>(v[5]);
    r.upgradesBought = static_cast<int>(v[6]);
    r.fired = static_cast<long long>(v[7]);
    r.hits = static_cast<long long>(v[8]);
    r.completed = cells[9] == "completed";
    // Pairs are split at whitespace, which is why the writer takes spaces out of names.
    std::stringstream ups(cells[10]);
    for (std::string item; ups >> item;) {
        const auto eq = item.find('=');
        if (eq == std::string::npos) return false;
        r.upgrades.emplace_back(item.substr(0, eq), std::atoi(item.c_str() + eq + 1));
    }
    return true;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At fraction 1 the position is the last index, which has no neighbour above it.
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

std::string FormatBalanceTable(const std::vector<BalanceRow>& rows) {
    // The pointers refer into ROWS, which stays unchanged for the whole call.
    std::map<int, std::vector<const BalanceRow*>> byLevel;
    std::set<int> players;
    for (const BalanceRow& r : rows) {
        byLevel[r.level].push_back(&r);
        players.insert(r.player);
    }
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "%-6s %7s %5s | %-22s | %-22s | %-20s\n", "level", "players",
                  "done", "money earned p10/50/90", "money total p10/50/90", "seconds p10/50/90");
    out += line;
    for (const auto& [level, list] : byLevel) {
        std::vector<double> earned, total, seconds;
        int completed = 0;
        for (const BalanceRow* r : list) {
            earned.push_back(r->moneyEarned);
            total.push_back(r->moneyTotal);
            seconds.push_back(r->seconds);
            completed += r->completed;
        }
        const auto band = [](const std::vector<double>& v) {
            char text[64];
            std::snprintf(text, sizeof text, "%.0f / %.0f / %.0f", Percentile(v, 0.1),
                          Percentile(v, 0.5), Percentile(v, 0.9));
            return std::string(text);
        };
        // The share is of the players who have a row for this level. If 5 of 10 players reached it
        // and 4 completed it, it shows 80%, while the summary counts against all 10. A listed
        // level has at least one row, so the divisor is not 0.
        std::snprintf(line, sizeof line, "%-6d %7zu %4.0f%% | %-22s | %-22s | %-20s\n", level,
                      list.size(), 100.0 * completed / static_cast<double>(list.size()),
                      band(earned).c_str(), band(total).c_str(), band(seconds).c_str());
        out += line;
    }

    // A level's row shows the upgrades as played, so an upgrade is first bought on the first
    // level whose row shows it above level 1.
    std::map<std::string, std::map<int, int>> firstBought;  // upgrade -> player -> level
    std::set<std::string> upgrades;
    for (const BalanceRow& r : rows)
        for (const auto& [name, level] : r.upgrades) {
            // The name is noted before the level test, so an upgrade that nobody bought still gets
            // a line, ending in "never".
            upgrades.insert(name);
            if (level <= 1) continue;
            auto& first = firstBought[name];
            const auto it = first.find(r.player);
            // The smallest level wins, as the rows need not be sorted. A player whose rows show
            // the upgrade at 1 on level 3 and at 2 on level 4 counts as buying at 4.
            if (it == first.end() || r.level < it->second) first[r.player] = r.level;
        }
    if (!upgrades.empty()) out += "\nupgrade    first bought by   at level p10/50/90\n";
    for (const std::string& name : upgrades) {
        std::vector<double> levels;
        // For an upgrade nobody bought, the lookup creates an empty map and the loop adds nothing.
        for (const auto& [player, level] : firstBought[name]) levels.push_back(level);
        std::snprintf(line, sizeof line, "%-10s %5zu of %-6zu   ", name.c_str(), levels.size(),
                      players.size());
        out += line;
        if (levels.empty()) {
            out += "never\n";
            continue;
        }
        std::snprintf(line, sizeof line, "%.0f / %.0f / %.0f\n", Percentile(levels, 0.1),
                      Percentile(levels, 0.5), Percentile(levels, 0.9));
        out += line;
    }
    return out + FormatBalanceSummary(rows);
}

std::string FormatBalanceSummary(const std::vector<BalanceRow>& rows) {
    // The code below takes the front row and divides by the number of player-levels, so it needs
    // at least one row.
    if (rows.empty()) return "";
    int first = rows.front().level, last = first;
    std::map<int, int> firstPurchase;  // player -> the first level with a purchase
    std::set<int> players;
    long completed = 0;
    for (const BalanceRow& r : rows) {
        first = std::min(first, r.level);
        last = std::max(last, r.level);
        players.insert(r.player);
        completed += r.completed;
        if (r.upgradesBought > 0) {
            const auto it = firstPurchase.find(r.player);
            if (it == firstPurchase.end() || r.level < it->second) firstPurchase[r.player] = r.level;
        }
    }
    // A player who lost a level played no later one: those levels count as not completed.
    const long playerLevels = static_cast<long>(players.size()) * (last - first + 1);
    // For example, 3 players over levels 1-10 make 30 player-levels; one who completes three and
    // loses the fourth adds 3 to the completed ones.
    char line[256];
    std::snprintf(line, sizeof line, "\nlevels completed: %ld of %ld player-levels (%.1f%%)\n", completed, playerLevels,
                  100.0 * static_cast<double>(completed) / static_cast<double>(playerLevels));
    std::string out = line;
    std::vector<double> firsts;
    for (const int p : players) {
        const auto it = firstPurchase.find(p);
        // The huge value sorts players without a purchase last. With first purchases at 2, 3 and 6
        // and two players who never buy, the median is 6.
        firsts.push_back(it == firstPurchase.end() ? 1e9 : it->second);  // never: after every level
    }
    // More than half must have bought for the median to be a real level. At exactly half it would
    // be interpolated between a level and 1e9.
    if (firstPurchase.size() * 2 > players.size())
        std::snprintf(line, sizeof line, "first purchase: median level %.0f; %zu of %zu players bought\n",
                      Percentile(firsts, 0.5), firstPurchase.size(), players.size());
    else
        std::snprintf(line, sizeof line, "first purchase: the median player buys nothing; %zu of %zu players bought\n",
                      firstPurchase.size(), players.size());
    out += line;
    // A single level cannot be split into halves.
    if (last > first) {
        // The levels in two halves: how much more the later levels pay.
        const int split = first + (last - first + 1) / 2;
        // Levels 1-30 split at 16, into 1-15 and 16-30. With an odd count the middle level goes to
        // the later half: 1-5 splits at 3.
        std::vector<double> early, late;
        for (const BalanceRow& r : rows) (r.level < split ? early : late).push_back(r.moneyEarned);
        const double a = Percentile(early, 0.5), b = Percentile(late, 0.5);
        std::snprintf(line, sizeof line, "money a level pays: median %.0f over levels %d-%d, %.0f over levels %d-%d", a,
                      first, split - 1, b, split, last);
        out += line;
        // The ratio is left out when the earlier median is 0, since it would divide by it.
        if (a > 0) {
            std::snprintf(line, sizeof line, " (%.2fx)", b / a);
            out += line;
        }
        out += "\n";
    }
    return out;
}

}  // namespace rm::app
