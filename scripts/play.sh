#!/usr/bin/env bash
# Installs what the game needs, builds it and plays: in a window where a display can be opened,
# otherwise the headless runner, printing what it ran. Extra arguments go to the program (try
# --help; the window takes the headless runner's flags and a few of its own).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# A unity build, as scripts/test.sh makes (half the time of a first build).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=8 >/dev/null
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build build -j "$(nproc)" --target railmag railmag-headless
  # railmag exits with 4, before running anything, when the display cannot be opened after all.
  status=0
  build/bin/railmag "$@" || status=$?
  if [ "$status" -ne 4 ]; then exit "$status"; fi
  echo "play: no window could be opened; running headless instead" >&2
else
  cmake --build build -j "$(nproc)" --target railmag-headless
fi
exec build/bin/railmag-headless "$@"
