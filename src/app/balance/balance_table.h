#pragma once
// What a balance run finds, as data: one row per player and level, the CSV they are written as,
// and the summary table a level designer reads (percentiles of money and time per level, and when
// players first buy each upgrade).

#include <string>
#include <utility>
#include <vector>

namespace rm::app {

struct BalanceRow {
    int player = 0;
    int level = 0;
    double seconds = 0;  // game time of the level, start touch to the completed panel
    float moneyEarned = 0;  // what the level paid (purchases during it not taken off)
    float moneyTotal = 0;
    float moneySpent = 0;   // spent during the level (a merge mode's purchases)
    float xp = 0;
    int upgradesBought = 0;  // on this level's start panel
    long long fired = 0, hits = 0;
    bool shots = true;  // false for a build that fires none: its shot cells are left empty
    bool completed = false;
    std::vector<std::pair<std::string, int>> upgrades;  // levels as the level was played
};

/// What a run was: written as the CSV's first lines and the plot's title.
struct BalanceRunInfo {
    std::string build;
    long long seed = 0;
    long firstLevel = 1, lastLevel = 1;
    long players = 0;
    std::vector<std::string> tuning;  // --set assignments
};
/// The lines before the header, each starting with "# ": the build, seed, levels and players,
/// then one line per --set.
std::string BalanceCsvPreamble(const BalanceRunInfo& info);
/// The CSV's column line.
std::string BalanceCsvHeader();
/// ROW as one CSV line (no newline). Numbers are printed the same way on every run.
std::string ToCsvLine(const BalanceRow& row);
/// Reads a line written by ToCsvLine; false when it is not one.
bool FromCsvLine(const std::string& line, BalanceRow& row);

/// The value below which FRACTION (0..1) of VALUES lie, interpolated between neighbours; 0 for none.
double Percentile(std::vector<double> values, double fraction);

/// The table printed at the end of a run over ROWS (any order), the summary below included.
std::string FormatBalanceTable(const std::vector<BalanceRow>& rows);
/// Three lines on the economy as a whole: the share of player-levels completed (a player stops
/// at a lost level, so the levels after it count as not completed), the median level of the
/// first purchase, and the median pay of a level over the later half of the levels against the
/// earlier half.
std::string FormatBalanceSummary(const std::vector<BalanceRow>& rows);

}  // namespace rm::app
