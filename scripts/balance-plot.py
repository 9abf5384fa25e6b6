#!/usr/bin/python3
"""Plots a balance run: scripts/balance-plot.py balance.csv OUT.png

Four panels over the levels: the money a player holds after each level (median with the band
from the 10th to the 90th percentile), the time a level takes, when players buy each upgrade,
and the share of shots that hit. Reads the CSV that `railmag-headless --balance` writes.
Needs Debian's python3-matplotlib (scripts/balance-report.sh installs it)."""

import csv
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
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    if not rows:
        sys.exit(f"balance-plot: {path} has no rows")
    missing = {"player", "level", "money_total", "seconds", "shots_fired", "shots_hit",
               "upgrade_levels"} - set(rows[0])
    if missing:
        sys.exit(f"balance-plot: {path} lacks the columns {', '.join(sorted(missing))}")
    return rows


def bands(by_level):
    levels = sorted(by_level)
    return (levels, [percentile(by_level[l], 0.1) for l in levels],
            [percentile(by_level[l], 0.5) for l in levels],
            [percentile(by_level[l], 0.9) for l in levels])


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: balance-plot.py balance.csv OUT.png")
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        sys.exit("balance-plot: needs matplotlib (apt-get install python3-matplotlib)")
    rows = read_rows(sys.argv[1])

    money, seconds, hit_rate = defaultdict(list), defaultdict(list), defaultdict(list)
    players_at = defaultdict(set)
    bought = defaultdict(lambda: defaultdict(int))  # upgrade -> level -> purchases there
    previous = {}
    for r in sorted(rows, key=lambda r: (int(r["player"]), int(r["level"]))):
        level, player = int(r["level"]), int(r["player"])
        money[level].append(float(r["money_total"]))
        seconds[level].append(float(r["seconds"]))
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

    fig, axes = plt.subplots(2, 2, figsize=(11, 7.5))
    fig.suptitle(f"Balance: {len({r['player'] for r in rows})} simulated players")
    for ax, data, title, unit in ((axes[0][0], money, "Money held after the level", "money"),
                                  (axes[0][1], seconds, "Time per level", "seconds"),
                                  (axes[1][1], hit_rate, "Shots that hit", "share of shots")):
        levels, low, mid, high = bands(data)
        ax.fill_between(levels, low, high, alpha=0.25, label="10th to 90th percentile")
        ax.plot(levels, mid, marker="o", markersize=3, label="median")
        ax.set_title(title)
        ax.set_xlabel("level")
        ax.set_ylabel(unit)
        ax.grid(alpha=0.3)
        ax.legend(loc="upper left", fontsize=8)
    ax = axes[1][0]
    for name in sorted(bought):
        levels = sorted(players_at)
        ax.plot(levels, [bought[name][l] / len(players_at[l]) for l in levels], marker="o",
                markersize=3, label=name)
    ax.set_title("Upgrades bought on each level's start panel")
    ax.set_xlabel("level")
    ax.set_ylabel("purchases per player")
    ax.grid(alpha=0.3)
    ax.legend(loc="upper right", fontsize=8)
    fig.tight_layout()
    fig.savefig(sys.argv[2], dpi=90)
    print(f"balance-plot: wrote {sys.argv[2]}")


if __name__ == "__main__":
    main()
