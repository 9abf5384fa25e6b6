#!/usr/bin/env bash
# Level 1 played in the window with real X input: xdotool presses the start area, then drags the
# magnet sideways and across its left limit (the hand-over to the gun) and the character back,
# until the level-completed panel shows.
# usage: play_level.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
open_game play --seconds 300
play_level_one
stop_game
echo "level 1 completed in the window"
