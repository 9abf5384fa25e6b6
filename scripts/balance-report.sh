#!/usr/bin/env bash
# The balance report for the shipped content: builds the game, plays simulated players through
# the levels and draws the plot. Extra flags go to the run (--players N, --levels A-B, --seed N,
# --set KEY=VALUE, --build NAME).
#   scripts/balance-report.sh [flags]     writes balance.csv and balance.png here
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --plot
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DRAILMAG_BENCH=OFF >/dev/null
cmake --build build-release -j "${RAILMAG_JOBS:-$(nproc)}" --target railmag-headless
build-release/bin/railmag-headless --balance --levels 1-30 --players 100 --csv "$here/balance.csv" "$@"
/usr/bin/python3 scripts/balance-plot.py "$here/balance.csv" "$here/balance.png"
