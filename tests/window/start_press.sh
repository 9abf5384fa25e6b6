#!/usr/bin/env bash
# A real press on the window: railmag starts under Xvfb, xdotool presses the start area with real
# X events, and the gameplay panel must become current; the last frame must be a picture.
# usage: start_press.sh RAILMAG PNG_STATS OUT_DIR
set -euo pipefail
railmag=$1 stats=$2 out=$3
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
mkdir -p "$out"
rm -rf "$out/press-data" "$out/press.png" "$out/press.log"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$railmag" --data-dir "$out/press-data" --seconds 12 --screenshot "$out/press.png" 2>"$out/press.log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$out/press.log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

# Wait for the start panel, then for the window to be mapped.
wait_in_log "$out/press.log" "panel: StartPanel" 90 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
window=$WINDOW
# The start area fills the screen; press above its middle, clear of the top bar and of the
# upgrade buttons near the bottom.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 2 / 5)) click 1

wait_in_log "$out/press.log" "panel: GamePlayPanel" 30 || fail "the press did not start the level"
wait "$pid" || fail "railmag exited with $?"
grep -q "Vornik Level Started Event: Level1" "$out/press.log" || fail "no level-started event"
"$stats" "$out/press.png"
