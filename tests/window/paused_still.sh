#!/usr/bin/env bash
# A paused game that nothing moves stops drawing: railmag starts under Xvfb, real X input starts
# the level and presses the pause button; after a few quiet seconds the window must have stopped
# drawing, and a press on "continue" must wake it and play on.
# usage: paused_still.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
open_game still --seconds 300
press_to_start
still=$(count_in_log "$LOG" "drawing stops until something happens")
press 60 50   # the pause button, in the top-left corner
wait_in_log "$LOG" "panel: PausePanel" 30 || fail "the pause button did not pause"
wait_count "$LOG" "drawing stops until something happens" $((still + 1)) 30 || fail "the paused game went on drawing"
woken=$(count_in_log "$LOG" "window: drawing again")
press 270 480  # the continue button fills the middle of the pause panel
wait_count "$LOG" "window: drawing again" $((woken + 1)) 30 || fail "a press did not wake the window"
wait_count "$LOG" "panel: GamePlayPanel" 2 30 || fail "continue did not play on"
stop_game
echo "the paused game stopped drawing and woke on a press"
