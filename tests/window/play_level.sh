#!/usr/bin/env bash
# Level 1 played in the window with real X input: xdotool presses the start area, then drags the
# magnet sideways and across its left limit (the hand-over to the gun) and the character back,
# until the level-completed panel shows.
# usage: play_level.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1 out=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
mkdir -p "$out"
rm -rf "$out/play-data" "$out/play.log"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$railmag" --data-dir "$out/play-data" --seconds 70 2>"$out/play.log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$out/play.log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
waitfor() { wait_in_log "$out/play.log" "$1" "$2"; }

waitfor "panel: StartPanel" 20 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
window=$WINDOW
cx=$((WIDTH / 2)) cy=$((HEIGHT * 2 / 5))
xdotool mousemove --window "$window" $cx $cy click 1
waitfor "panel: GamePlayPanel" 10 || fail "the press did not start the level"

drag() {  # FROM_X TO_X: one finger drag across the window's middle
  xdotool mousemove --window "$window" "$1" $cy mousedown 1
  for x in $(seq "$1" $(( ($2 - $1) / 8 )) "$2"); do xdotool mousemove --window "$window" "$x" $cy; sleep 0.03; done
  xdotool mouseup 1
}
sleep 1
drag $cx $((cx + 120))            # the magnet slides right over the ammo
sleep 2
drag $((cx + 100)) $((cx - 260))  # and past its left limit: the gun takes over
sleep 2
drag $cx $((cx - 80))             # the character steers
waitfor "panel: LevelCompletedPanel" 60 || fail "the level did not complete"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "level 1 completed in the window"
