#!/usr/bin/env bash
# The runner-merge mode in the window, played with real X input: after the start press, two
# presses on WEAPON buy two level-1 weapons onto the first two slots; a slow drag (mouse down,
# moves in small steps, mouse up) carries the second onto the first, and the store holds one
# level-2 weapon on the first slot and nothing on the second, also after the program has ended.
# usage: runner_merge_drag.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$2"
stored() {  # KEY: the vector stored under KEY ("x;y"), empty when none
  tr -d ' \n' <"$DATA/prefs-runner_merge.json" 2>/dev/null | grep -o "\"$1\":{\"text\":\"[0-9.;-]*\"" | sed 's/.*:"\(.*\)"/\1/' || true
}
_stored_is() { [ "$(stored "$1")" = "$2" ]; }
wait_stored() { wait_until 30 _stored_is "$1" "$2"; }  # KEY VALUE

open_game merge --build runner_merge --seconds 300
press 270 400
wait_in_log "$LOG" "panel: GamePlayPanel" 30 || fail "the press did not start the level"

# WEAPON is the first button of the bottom row; the first two pieces are free.
press 95 850
wait_stored 01 "1;1" || fail "the first purchase is not on slot 01 (store: '$(stored 01)')"
press 95 850
wait_stored 02 "1;1" || fail "the second purchase is not on slot 02 (store: '$(stored 02)')"

# Slot 02 onto slot 01: the first row of the grid, 80 points apart.
finger_slide "$(px 229)" "$(py 352)" "$(px 148)" "$(py 352)" 16 0.04
xdotool sleep 0.2 mouseup 1

wait_stored 01 "1;2" || fail "no level-2 weapon on slot 01 after the drag (store: '$(stored 01)')"
wait_stored 02 "0;0" || fail "slot 02 is not empty after the merge (store: '$(stored 02)')"
stop_game
[ "$(stored 01)" = "1;2" ] || fail "the merged weapon did not outlive the program"
echo "two bought weapons merged by a mouse drag; the store holds the level-2 weapon on slot 01"
