#!/usr/bin/env bash
# The replay viewer as a developer uses it on a bug report: the bot's Level 1, recorded headless,
# watched in the window from 20 s in. Space pauses, the right arrow plays one frame, S writes the
# frame beside the recording, + speeds it up to the end, where it says the state matches and exits
# 0 once the window is closed. A tampered recording watched with --verify stops where it departs.
# usage: replay_viewer.sh RAILMAG RAILMAG_HEADLESS OUT_DIR
set -euo pipefail
railmag=$1 headless=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$3"
rm -rf "$OUT"/viewer-* "$OUT/viewer-level1.rec" "$OUT"/viewer-level1-frame-*.png "$OUT/viewer-tampered.rec"
"$headless" --bot --levels 1-1 --record "$OUT/viewer-level1.rec" --data-dir "$OUT/viewer-recorded" >/dev/null 2>&1 \
  || fail "the bot's recording failed"

watch() {  # NAME ARGS...: starts the viewer on a data folder of its own; LOG is its log
  local name=$1
  shift
  LOG="$OUT/viewer-$name.log"
  "$railmag" --data-dir "$OUT/viewer-$name-data" "$@" 2>"$LOG" &
  GAME_PID=$!
  find_game_window || fail "no replay window on the display"
}
key() { xdotool key --window "$WINDOW" "$@"; }

watch plain --replay "$OUT/viewer-level1.rec" --from 20s
wait_in_log "$LOG" "replay viewer: from frame" 60 || fail "the viewer did not skip to 20 s"
key space
wait_in_log "$LOG" "replay viewer: paused at frame" 30 || fail "space did not pause"
paused=$(grep -o 'paused at frame [0-9]*' "$LOG" | grep -o '[0-9]*$')
key Right
wait_in_log "$LOG" "replay viewer: frame $((paused + 1))$" 30 || fail "the right arrow did not play one frame"
key s
wait_in_log "$LOG" "window: screenshot written to $OUT/viewer-level1-frame-$((paused + 1)).png" 30 \
  || fail "S wrote no screenshot beside the recording"
key space plus plus plus
wait_in_log "$LOG" "replay viewer: speed 8x" 30 || fail "+ did not speed the replay up"
wait_in_log "$LOG" "replay: the state after frame [0-9]* matches the recorded run's" 120 \
  || fail "the replay did not end in the recorded state"
key Escape
code=0
wait "$GAME_PID" || code=$?
GAME_PID=""
[ $code -eq 0 ] || fail "the viewer exited with $code after a matching replay"

# One frame's step changed: --verify stops at the first check after it and names the parts.
sed 's/^300 [^ ]* /300 0.5 /' "$OUT/viewer-level1.rec" >"$OUT/viewer-tampered.rec"
watch tampered --replay "$OUT/viewer-tampered.rec" --verify --from 250
key plus plus plus
wait_in_log "$LOG" "replay: departs from the recording by frame" 120 || fail "--verify did not find the departure"
kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
GAME_PID=""
[ $code -eq 1 ] || fail "the viewer exited with $code after a departing replay"
echo "watched level 1 from 20 s: paused at frame $paused, stepped, screenshot, 8x to a matching end; a tampered one departs"
