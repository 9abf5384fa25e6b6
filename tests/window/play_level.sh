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

"$railmag" --data-dir "$out/play-data" --seconds 300 2>"$out/play.log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$out/play.log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
waitfor() { wait_in_log "$out/play.log" "$1" "$2"; }

waitfor "panel: StartPanel" 90 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
code=0
play_level_one "$out/play.log" || code=$?
[ $code -ne 1 ] || fail "the press did not start the level"
[ $code -ne 2 ] || fail "the level did not complete"
[ $code -ne 3 ] || fail "the magnet never handed over to the gun"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "level 1 completed in the window"
