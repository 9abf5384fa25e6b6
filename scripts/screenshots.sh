#!/usr/bin/env bash
# Makes the README's pictures with the game itself under Xvfb: the window, played by the bot at a
# fixed step, stopped at the moments worth showing. Usage: bash scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
railmag="$build/bin/railmag"
[ -x "$railmag" ] || { echo "screenshots: build railmag first ($railmag is missing)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }
export ALSOFT_DRIVERS=null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

shot() {  # NAME ARGS...: one run from a fresh store, its last frame written to docs/NAME.png
  local name=$1; shift
  rm -rf "$data/$name"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$railmag" --data-dir "$data/$name" --fixed-step \
    --screenshot "docs/$name.png" "$@" >/dev/null 2>&1
  echo "docs/$name.png"
}

shot start-panel --frames 60
shot magnet-control --bot --seconds 7
shot gun-control --bot --seconds ${GUN_SECONDS:-13}
shot level-end --bot --seconds ${END_SECONDS:-24}
shot level-completed --bot --seconds ${DONE_SECONDS:-29.8}
