#!/usr/bin/env bash
# The runner-gate mode in the window, steered with real X input: after the start press a slow
# drag to the left puts the runner in line with Level 1's first block, the crash shows the
# game-over panel with the level-failed event, and a press on its restart opens Level 1 again.
# usage: runner_gate_crash.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1 out=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
mkdir -p "$out"
rm -rf "$out/runner-data" "$out/runner.log"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$railmag" --build runner_gate --data-dir "$out/runner-data" --seconds 300 2>"$out/runner.log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$out/runner.log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }

wait_in_log "$out/runner.log" "panel: StartPanel" 90 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
window=$WINDOW
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 2 / 5)) click 1
wait_in_log "$out/runner.log" "panel: GamePlayPanel" 30 || fail "the press did not start the level"

# Two units to the left (the first block stands at x = -1.8): 55 pixels a unit on a 540-wide
# screen, in small steps as a finger slides.
x=$((WIDTH / 2)) y=$((HEIGHT * 3 / 5))
xdotool mousemove --window "$window" $x $y mousedown 1
for _ in $(seq 22); do
  x=$((x - 110 * WIDTH / 540 / 22))
  xdotool mousemove --window "$window" $x $y
  sleep 0.03
done
xdotool mouseup 1

wait_in_log "$out/runner.log" "panel: GameOverPanel" 60 || fail "the runner never crashed"
grep -q "Vornik Level Failed Event: Level1" "$out/runner.log" || fail "no level-failed event"
# The restart button: the middle of the panel's bottom, 170 of 960 points up.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 790 / 960)) click 1
wait_count "$out/runner.log" "scene loaded: Level 1" 2 60 || fail "the restart did not open Level 1 again"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "runner crashed into the block, the game-over panel restarted Level 1"
