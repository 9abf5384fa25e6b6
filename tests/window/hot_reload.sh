#!/usr/bin/env bash
# Editing a level while it runs: railmag --watch plays a copy of the content folder under Xvfb.
#  1. A gate's amount changed in Level 1's JSON (saved as editors do: a temporary file renamed
#     over the original) is played where the level is: one reload, the scene not built again, and
#     the last frame shows the new amount.
#  2. Broken JSON is refused: the log and a red band over the game name the file and the JSON
#     pointer, and the game keeps running (a real press still starts the level).
#  3. Fixing the file plays it and takes the band away.
# The shipped content is never touched. usage: hot_reload.sh RAILMAG PNG_STATS CONTENT OUT_DIR
set -euo pipefail
railmag=$1 stats=$2 content=$3 out=$4
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$out/hot_reload"
work=$OUT
rm -rf "$work/content"
cp -r "$content" "$work/content"
scene="$work/content/scenes/level1.json"

play() {  # NAME SECONDS: the game on the copy, its log in $work/NAME.log, its last frame NAME.png
  rm -f "$work/$1.png"
  launch "$1" --watch --content "$work/content" --seconds "$2" --screenshot "$work/$1.png"
  wait_in_log "$LOG" "panel: StartPanel" 90 || fail "the start panel never showed"
}
lines_of() { count_in_log "$LOG" "$1"; }
# game_ended: waits for the game's own end (its --seconds) and fails the test on a bad exit.
game_ended() {
  local code=0
  wait "$GAME_PID" || code=$?
  GAME_PID=""
  [ $code -eq 0 ] || fail "railmag exited with $code"
}
save() {  # SED_EXPRESSION: edits the scene the way editors save, through a renamed temporary
  sed "$1" "$scene" >"$scene.tmp"
  mv "$scene.tmp" "$scene"
}
now() { date +%s.%N; }
band_is_red() {  # PNG: the band's corner is dark red when the notice shows
  "$stats" "$1" --pixel 4 4 | awk '/^pixel/ { exit !($3 > $4 + 60 && $3 > $5 + 60) }'
}

# The first Range gate of Level 1 (a double gate's left half) shows "+5": the copy of the double
# gate sets its amount, last in its fields entry.
line=$(grep -n '"BuffAmount": 5}' "$scene" | head -n1 | cut -d: -f1)
[ -n "$line" ] || fail "no gate with amount 5 in $scene"

# 1. A new amount.
play amount 5
start=$(now)
save "${line}s/\"BuffAmount\": 5}/\"BuffAmount\": 9}/"
wait_in_log "$LOG" "content reloaded: $scene; 1 value written into Level 1, which plays on" 60 ||
  fail "the new amount was not played in place"
echo "the new amount was in Level 1 $(awk "BEGIN { printf \"%.2f\", $(now) - $start }") s after the save"
game_ended
[ "$(lines_of "scene loaded: Level 1")" -eq 1 ] || fail "a value edit built the scene again"
[ "$(lines_of "content reloaded")" -eq 1 ] || fail "one save gave more than one reload"
"$stats" "$work/amount.png"
band_is_red "$work/amount.png" && fail "a notice shows after a good edit"

# 2. Broken JSON: a doubled comma after the amount.
play broken 8
save "${line}s/\"BuffAmount\": 9}/\"BuffAmount\": 9,,}/"
wait_in_log "$LOG" "content refused: $scene: /objects/[0-9a-z/]*/BuffAmount: not valid JSON" 60 ||
  fail "the refusal does not name the file and the JSON pointer"
find_game_window || fail "no Railmag window on the display"
press_to_start  # the game kept running
game_ended
[ "$(lines_of "scene loaded: Level 1")" -eq 1 ] || fail "the refused content rebuilt the scene"
"$stats" "$work/broken.png"
band_is_red "$work/broken.png" || fail "no notice over the game"

# 3. Broken while it runs, then fixed with another amount.
save "${line}s/\"BuffAmount\": 9,,}/\"BuffAmount\": 9}/"
play fixed 7
save "${line}s/\"BuffAmount\": 9}/\"BuffAmount\": 9,,}/"
wait_in_log "$LOG" "content refused: $scene" 60 || fail "the broken file was not refused"
save "${line}s/\"BuffAmount\": 9,,}/\"BuffAmount\": 7}/"
wait_in_log "$LOG" "content reloaded: $scene" 60 || fail "the fixed file was not played"
game_ended
"$stats" "$work/fixed.png"
band_is_red "$work/fixed.png" && fail "the notice stayed after the fix"
echo "hot reload: amount played, broken file refused with a notice, fix played"
