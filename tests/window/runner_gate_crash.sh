#!/usr/bin/env bash
# The runner-gate mode in the window, steered with real X input: after the start press a slow
# drag to the left puts the runner in line with Level 1's first block, the crash shows the
# game-over panel with the level-failed event, and a press on its restart opens Level 1 again.
# usage: runner_gate_crash.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
open_game runner --build runner_gate --seconds 300
press_to_start

# Two units to the left (the first block stands at x = -1.8): 55 pixels a unit on a 540-wide
# screen, in small steps as a finger slides.
finger_slide $((WIDTH / 2)) $((HEIGHT * 3 / 5)) $((WIDTH / 2 - 110 * WIDTH / 540)) $((HEIGHT * 3 / 5)) 22 0.03
xdotool mouseup 1

wait_in_log "$LOG" "panel: GameOverPanel" 60 || fail "the runner never crashed"
grep -q "Vornik Level Failed Event: Level1" "$LOG" || fail "no level-failed event"
press 270 790  # restart: the middle of the panel's bottom, 170 of 960 points up
wait_count "$LOG" "scene loaded: Level 1" 2 60 || fail "the restart did not open Level 1 again"
stop_game
echo "runner crashed into the block, the game-over panel restarted Level 1"
