#!/usr/bin/env bash
# The arcade-idle mode in the window, walked with real X input on its floating joystick: after the
# start press the mouse goes down in the middle of the screen and, held, moves a little towards
# Level 1's wood pile (up and to the left of the character), so the stick leans that way and the
# character walks. Once it stands in the pile's zone the button comes up, the character stops and
# picks up wood; a second hold leans towards the hut (up and to the right) and the hut takes the
# wood. The run's log tells the zone the character is in and what it carries.
# usage: arcade_idle_walk.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
open_game idle --build arcade_idle --seconds 300
press_to_start

# walk DX DY ZONE: holds the mouse down at the middle of the screen, moves it by (DX, DY) layout
# points in small steps (a third of the stick's 100-point reach: a slow walk, so that the
# character is still inside the zone when the button comes up), and lets go once the log says
# the character stands in ZONE.
walk() {
  finger_slide "$(px 270)" "$(py 600)" "$(px $((270 + $1)))" "$(py $((600 + $2)))" 6 0.03
  wait_in_log "$LOG" "zone: $3" 90 || { xdotool mouseup 1; fail "the character never walked into $3"; }
  xdotool mouseup 1
}

# The wood pile is 4 units left and 6 ahead of the character; the stick's up is the map's ahead.
walk -18 -28 WoodPile
wait_in_log "$LOG" "carrying: Wood" 60 || fail "the character picked up no wood at the pile"
grep -q "zone: WoodPile" "$LOG" && ! grep -q "zone: none" "$LOG" || fail "the character left the pile's zone"
# The hut is 4 units right of the pile and 3 ahead.
walk 26 -20 Hut
wait_in_log "$LOG" "carrying: nothing" 60 || fail "the hut did not take the wood"
stop_game
grep "^zone: \|^carrying: " "$LOG"
echo "the joystick walked the character to the wood pile, where it picked up wood, and on to the hut"
