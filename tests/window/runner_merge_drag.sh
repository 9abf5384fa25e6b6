#!/usr/bin/env bash
# The runner-merge mode in the window, played with real X input: after the start press, two
# presses on WEAPON buy two level-1 weapons onto the first two slots; a slow drag (mouse down,
# moves in small steps, mouse up) carries the second onto the first, and the store holds one
# level-2 weapon on the first slot and nothing on the second, also after the program has ended.
# usage: runner_merge_drag.sh RAILMAG OUT_DIR
set -euo pipefail
railmag=$1 out=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
mkdir -p "$out"
data="$out/merge-data" log="$out/merge.log"
rm -rf "$data" "$log"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$railmag" --build runner_merge --data-dir "$data" --seconds 300 2>"$log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
stored() {  # KEY: the vector stored under KEY ("x;y"), empty when none
  tr -d ' \n' <"$data/prefs.json" 2>/dev/null | grep -o "\"$1\":{\"text\":\"[0-9.;-]*\"" | sed 's/.*:"\(.*\)"/\1/' || true
}
_stored_is() { [ "$(stored "$1")" = "$2" ]; }
wait_stored() { wait_until 30 _stored_is "$1" "$2"; }  # KEY VALUE
# Points of the 540 x 960 layout, in the window's pixels.
px() { echo $(($1 * WIDTH / 540)); }
py() { echo $(($1 * HEIGHT / 960)); }

wait_in_log "$log" "panel: StartPanel" 90 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
window=$WINDOW
xdotool mousemove --window "$window" "$(px 270)" "$(py 400)" click 1
wait_in_log "$log" "panel: GamePlayPanel" 30 || fail "the press did not start the level"

# WEAPON is the first button of the bottom row; the first two pieces are free.
xdotool mousemove --window "$window" "$(px 95)" "$(py 850)" click 1
wait_stored 01 "1;1" || fail "the first purchase is not on slot 01 (store: '$(stored 01)')"
xdotool mousemove --window "$window" "$(px 95)" "$(py 850)" click 1
wait_stored 02 "1;1" || fail "the second purchase is not on slot 02 (store: '$(stored 02)')"

# Slot 02 onto slot 01: the first row of the grid, 80 points apart.
x=$(px 229) y=$(py 352) to=$(px 148)
xdotool mousemove --window "$window" "$x" "$y" mousedown 1
sleep 0.1
for i in $(seq 16); do
  xdotool mousemove --window "$window" $((x - (x - to) * i / 16)) "$y"
  sleep 0.04
done
sleep 0.2
xdotool mouseup 1

wait_stored 01 "1;2" || fail "no level-2 weapon on slot 01 after the drag (store: '$(stored 01)')"
wait_stored 02 "0;0" || fail "slot 02 is not empty after the merge (store: '$(stored 02)')"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ "$(stored 01)" = "1;2" ] || fail "the merged weapon did not outlive the program"
echo "two bought weapons merged by a mouse drag; the store holds the level-2 weapon on slot 01"
