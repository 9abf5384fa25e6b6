#!/usr/bin/env bash
# A real press on the window: railmag starts under Xvfb, xdotool presses the start area with real
# X events, and the gameplay panel must become current; the last frame must be a picture.
# usage: start_press.sh RAILMAG PNG_STATS OUT_DIR
set -euo pipefail
railmag=$1 stats=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$3"
rm -f "$OUT/press.png"
open_game press --seconds 12 --screenshot "$OUT/press.png"
press_to_start
code=0
wait "$GAME_PID" || code=$?
GAME_PID=""
[ $code -eq 0 ] || fail "railmag exited with $code"
grep -q "Vornik Level Started Event: Level1" "$LOG" || fail "no level-started event"
"$stats" "$OUT/press.png"
