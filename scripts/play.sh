#!/usr/bin/env bash
# Installs what the game needs, builds it and plays: the headless runner, printing what it ran.
# Extra arguments go to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target railmag-headless
exec build/bin/railmag-headless "$@"
