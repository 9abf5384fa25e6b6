#!/usr/bin/python3
"""Plots a balance run: scripts/balance-plot.py balance.csv [OTHER.csv] OUT.png

Four panels over the levels: the money a player holds after each level (median with the band
from the 10th to the 90th percentile), the money a level pays, when players buy each upgrade,
and the share of shots that hit (a build that fires none leaves that panel empty). Reads the
CSV that `railmag-headless --balance` writes; its first lines (build, seed, levels, players and
every --set) become the title. Given two CSVs, it draws both over each other with a legend, as
a before and after. Needs Debian's python3-matplotlib (scripts/balance-report.sh installs it)."""

import csv
import os
import sys
from collections import defaultdict


def percentile(values, fraction):
    # Interpolated between neighbours, as the game's own table does.
    values = sorted(values)
    if not values:
        return 0.0
    at = fraction * (len(values) - 1)
    below = int(at)
    above = min(below + 1, len(values) - 1)
    return values[below] + (values[above] - values[below]) * (at - below)


def read_rows(path):
    """The rows of PATH, and the run as its first lines describe it."""
    with open(path, newline="") as f:
        lines = f.read().splitlines()
    about = [line[2:] for line in lines if line.startswith("# ")]
    rows = list(csv.DictReader(line for line in lines if not line.startswith("#")))
    if not rows:
        sys.exit(f"balance-plot: {path} has no rows")
    missing = {"player", "level", "money_total", "money_earned", "seconds", "shots_fired", "shots_hit",
               "upgrade_levels"} - set(rows[0])
    if missing:
        sys.exit(f"balance-plot: {path} lacks the columns {', '.join(sorted(missing))}")
    return rows, about


def summarise(rows):
    """Per level: money held, money paid, hit rates, purchases per player."""
    money, earned, hit_rate = defaultdict(list), defaultdict(list), defaultdict(list)
    players_at = defaultdict(set)
    bought = defaultdict(lambda: defaultdict(int))  # upgrade -> level -> purchases there
    previous = {}
    for r in sorted(rows, key=lambda r: (int(r["player"]), int(r["level"]))):
        level, player = int(r["level"]), int(r["player"])
        money[level].append(float(r["money_total"]))
        earned[level].append(float(r["money_earned"]))
        if r["shots_fired"]:
            fired = int(r["shots_fired"])
            if fired:
                hit_rate[level].append(int(r["shots_hit"]) / fired)
        players_at[level].add(player)
        ups = dict(item.split("=") for item in r["upgrade_levels"].split())
        before = previous.get(player, {})
        for name, value in ups.items():
            gained = int(value) - int(before.get(name, 1))
            if gained > 0:
                bought[name][level] += gained
        previous[player] = ups
    return money, earned, hit_rate, players_at, bought


def bands(by_level):
    levels = sorted(by_level)
    return (levels, [percentile(by_level[l], 0.1) for l in levels],
            [percentile(by_level[l], 0.5) for l in levels],
            [percentile(by_level[l], 0.9) for l in levels])


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: balance-plot.py balance.csv [OTHER.csv] OUT.png")
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("balance-plot: needs matplotlib (apt-get install python3-matplotlib)")
    runs = [(path,) + read_rows(path) for path in sys.argv[1:-1]]
    out = sys.argv[-1]

    fig, axes = plt.subplots(2, 2, figsize=(11, 7.5))
    title = "Balance: " + "; ".join(", ".join(about) or path for path, _, about in runs)
    fig.suptitle(title if len(runs) == 1 else "Balance, two runs", fontsize=10)
    styles = ["-", "--"]
    for i, (path, rows, about) in enumerate(runs):
        label = os.path.splitext(os.path.basename(path))[0] if len(runs) > 1 else ""
        money, earned, hit_rate, players_at, bought = summarise(rows)
        for ax, data, name, unit in ((axes[0][0], money, "Money held after the level", "money"),
                                     (axes[0][1], earned, "Money a level pays", "money"),
                                     (axes[1][1], hit_rate, "Shots that hit", "share of shots")):
            ax.set_title(name)
            ax.set_xlabel("level")
            ax.set_ylabel(unit)
            ax.grid(alpha=0.3)
            if not data:
                continue
            levels, low, mid, high = bands(data)
            prefix = f"{label}: " if label else ""
            ax.fill_between(levels, low, high, alpha=0.2, label=prefix + "10th to 90th percentile")
            ax.plot(levels, mid, styles[i], marker="o", markersize=3, label=prefix + "median")
        ax = axes[1][0]
        levels = sorted(players_at)
        for name in sorted(bought):
            ax.plot(levels, [bought[name][l] / len(players_at[l]) for l in levels], styles[i], marker="o",
                    markersize=3, label=f"{label}: {name}" if label else name)
        ax.set_title("Upgrades bought for each level")
        ax.set_xlabel("level")
        ax.set_ylabel("purchases per player")
        ax.grid(alpha=0.3)
    for ax in (axes[0][0], axes[0][1], axes[1][0], axes[1][1]):
        if ax.get_legend_handles_labels()[0]:
            ax.legend(loc="upper left", fontsize=7)
    if len(runs) > 1:
        fig.text(0.5, 0.935, "\n".join(f"{os.path.splitext(os.path.basename(path))[0]} ({styles[i]}): "
                                       f"{', '.join(about) or path}" for i, (path, _, about) in enumerate(runs)),
                 ha="center", va="top", fontsize=8)
    fig.tight_layout(rect=(0, 0, 1, 0.9 if len(runs) > 1 else 0.95))
    fig.savefig(out, dpi=90)
    print(f"balance-plot: wrote {out}")


if __name__ == "__main__":
    main()
