#!/usr/bin/env bash
# The hand-over gestures in the window with real X input, as slow as a careful player makes
# them: after the start press, the finger slides 5 px every 30 ms to the left until the gun takes
# over, lifts, then slides back the same way until the magnet does. With FPS the game draws at
# that forced rate (--frame-limit), so the gesture must not depend on the frame rate.
# usage: slow_slide.sh RAILMAG OUT_DIR [FPS]
set -euo pipefail
railmag=$1 fps=${3:-}
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
open_game slide${fps:+-$fps} --seconds 300 ${fps:+--frame-limit "$fps"} ${SLIDE_SIZE:+--size "$SLIDE_SIZE"}
y=$((HEIGHT * 2 / 5))
xdotool mousemove --window "$WINDOW" $((WIDTH / 2)) $y click 1
wait_in_log "$LOG" "control: magnet" 30 || fail "the press did not hand the magnet over"
sleep 0.5

# slide FROM STEP TEXT: presses at FROM and moves STEP pixels every 30 ms until TEXT shows in
# the log (or the pointer reaches the window's edge); then lifts. Prints how far it slid.
slide() {
  local x=$1 step=$2 text=$3 seen
  seen=$(count_in_log "$LOG" "$3")
  xdotool mousemove --window "$WINDOW" "$x" $y mousedown 1
  while [ "$x" -gt 4 ] && [ "$x" -lt $((WIDTH - 4)) ]; do
    x=$((x + step))
    xdotool mousemove --window "$WINDOW" "$x" $y
    sleep 0.03
    [ "$(count_in_log "$LOG" "$text")" -gt "$seen" ] && break
  done
  xdotool mouseup 1
  # The last moves may still be on their way to the game when the edge is reached.
  wait_count "$LOG" "$text" $((seen + 1)) 10 || fail "a slow slide to x = $x never showed '$text'"
  echo "slid to x = $x: $text"
}
slide $((WIDTH - 10)) -5 "control: gun"
sleep 0.5
slide 10 5 "control: magnet"
stop_game
echo "slow slides hand over both ways${fps:+ at $fps fps}"
