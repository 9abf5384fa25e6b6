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
  mkdir -p "$(dirname "$data/$name")"
  xvfb-run -a -s "-screen 0 1920x1200x24" "$railmag" --data-dir "$data/$name" --fixed-step \
    --screenshot "docs/$name.png" "$@" >/dev/null 2>&1
  echo "docs/$name.png"
}

shot start-panel --frames 60
shot magnet-control --bot --seconds 7
shot gun-control --bot --seconds ${GUN_SECONDS:-13}
shot level-end --bot --seconds ${END_SECONDS:-24}
shot level-completed --bot --seconds ${DONE_SECONDS:-29.8}
# The second magnet phase, after the first gun phase: the character still in view behind the
# magnet. And the third level's completed panel: the unlock ring full, a new look worn.
shot magnet-after-gun --bot --seconds ${MAGNET_AGAIN_SECONDS:-11.5}
shot look-unlocked --bot --levels 3-3 --seconds ${UNLOCK_SECONDS:-34}
# The same game in windows of other shapes: a smaller phone, and a landscape desktop window where
# the portrait game is pillarboxed.
mkdir -p docs/sizes
for size in 540x960 1280x720 360x640; do
  shot sizes/start-$size --size $size --frames 60
  shot sizes/play-$size --size $size --bot --seconds ${GUN_SECONDS:-13}
  shot sizes/completed-$size --size $size --bot --seconds ${DONE_SECONDS:-29.8}
done
# The runner-gate mode: its start panel, the runner above the cards; gates in play; and the
# level-end field where the run stopped, its sign just moved there.
shot runner-gate-start --build runner_gate --frames 60
shot runner-gate-gates --build runner_gate --bot --seconds 6
shot runner-gate-field --build runner_gate --bot --seconds 22.4
# The merge-clicker mode: a row in play, its landings popping what they pay.
shot merge-clicker-row --build merge_clicker --bot --seconds 48.8
# The runner-merge mode: a weapon dragged over its equal, its outline green; the level-2 pieces
# equipped, standing on the pedestal; and the run, the runner wearing what it equipped before a
# wall its weapon breaks.
shot runner-merge-grid --build runner_merge --bot --frames 112
shot runner-merge-pedestal --build runner_merge --bot --frames 270
shot runner-merge-run --build runner_merge --bot --seconds 9
# The arcade-idle mode: the first level's hut half built, its needs over it; the second level
# with one building standing finished, the character loaded at the quarry.
shot arcade-idle --build arcade_idle --bot --seconds 20
shot arcade-idle-built --build arcade_idle --bot --seconds 45
# The merge-gate mode's run on the field: the power over the runner's head, rows broken.
shot merge-gate-field --build merge_gate --bot --seconds 11.5

# A run of the window played with real input (xdotool): ARGS (with --seconds) under Xvfb, the
# window found, then ACTIONS run on it (bash, with: press X Y; drag X0 Y0 X1 Y1 [hold], a slow
# drag that keeps the button down with "hold"; points of the 540 x 960 layout). The last frame is
# docs/NAME.png.
xshot() {  # NAME ACTIONS ARGS...
  local name=$1 actions=$2; shift 2
  command -v xdotool >/dev/null || { echo "screenshots: xdotool is missing, $name skipped" >&2; return; }
  rm -rf "$data/$name"
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    railmag=$1 dir=$2 png=$3 actions=$4; shift 4
    "$railmag" "$@" --data-dir "$dir" --screenshot "$png" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      w=$(xdotool search --onlyvisible --name Railmag 2>/dev/null | head -n1) && [ -n "$w" ] && break
      sleep 0.1
    done
    eval "$(xdotool getwindowgeometry --shell "$w")"
    px() { echo $(($1 * WIDTH / 540)); }
    py() { echo $(($1 * HEIGHT / 960)); }
    press() { xdotool mousemove --window "$w" "$(px $1)" "$(py $2)" click 1; }
    drag() {
      local x=$(px $1) y=$(py $2) tx=$(px $3) ty=$(py $4)
      xdotool mousemove --window "$w" "$x" "$y" mousedown 1
      sleep 0.1
      for i in $(seq 16); do
        xdotool mousemove --window "$w" $((x + (tx - x) * i / 16)) $((y + (ty - y) * i / 16))
        sleep 0.04
      done
      [ "${5:-}" = hold ] && return
      sleep 0.2
      xdotool mouseup 1
      sleep 0.8
    }
    eval "$actions"
    wait "$pid"' _ "$railmag" "$data/$name" "docs/$name.png" "$actions" "$@"
  echo "docs/$name.png"
}

# The developer page, opened with real clicks before the frame at 4 s is written.
pageshot() {  # NAME X,Y...: points pressed one after another
  local name=$1 presses="sleep 1.5;"; shift
  for p in "$@"; do presses="$presses press ${p%,*} ${p#*,}; sleep 0.4;"; done
  xshot "$name" "$presses" --dev-page --seconds 4
}

pageshot dev-page 60,140
pageshot dev-page-editor 60,140 150,108

# The merge-gate mode played with real drags: three gates bought, two merged, one put on the
# first track slot, and the merged one held just above the second, whose pad lights green.
xshot merge-gate-drag "sleep 1.5; press 270 400; sleep 1;
  for _ in 1 2 3; do press 170 850; sleep 0.6; done
  drag 270 572 195 572; drag 345 572 270 327; drag 195 572 270 238 hold" --build merge_gate --seconds 14
