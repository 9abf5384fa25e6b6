#!/usr/bin/env bash
# A paused game that nothing moves stops drawing: railmag starts under Xvfb, real X input starts
# the level and presses the pause button; after a few quiet seconds the window must have stopped
# drawing, and a press on "continue" must wake it and play on.
# usage: paused_still.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1 out=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
mkdir -p "$out"
rm -rf "$out/still-data" "$out/still.log"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$railmag" --data-dir "$out/still-data" --seconds 300 2>"$out/still.log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$out/still.log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

wait_in_log "$out/still.log" "panel: StartPanel" 90 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
window=$WINDOW
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 2 / 5)) click 1
wait_in_log "$out/still.log" "panel: GamePlayPanel" 30 || fail "the press did not start the level"
# A slow start may have been still already: only lines from now on count.
still=$(count_in_log "$out/still.log" "drawing stops until something happens")
# The pause button sits in the top-left corner, 60 x 50 pixels in from it on a 540 x 960 screen.
xdotool mousemove --window "$window" $((WIDTH * 60 / 540)) $((HEIGHT * 50 / 960)) click 1
wait_in_log "$out/still.log" "panel: PausePanel" 30 || fail "the pause button did not pause"
wait_count "$out/still.log" "drawing stops until something happens" $((still + 1)) 30 || fail "the paused game went on drawing"
woken=$(count_in_log "$out/still.log" "window: drawing again")
# The continue button fills the middle of the pause panel.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
wait_count "$out/still.log" "window: drawing again" $((woken + 1)) 30 || fail "a press did not wake the window"
wait_count "$out/still.log" "panel: GamePlayPanel" 2 30 || fail "continue did not play on"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "the paused game stopped drawing and woke on a press"
