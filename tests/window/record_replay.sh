#!/usr/bin/env bash
# Level 1 played in the window with real X input (and a --set tuning change) while it records the
# session, then replayed headless: the replay must end in the state digest the window printed, with the same scene,
# panel and analytics lines, the same analytics log and the same store file.
# usage: record_replay.sh RAILMAG RAILMAG_HEADLESS OUT_DIR
set -euo pipefail
railmag=$1 headless=$2
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
window_test "$3"
rm -rf "$OUT/replay-data" "$OUT/replay.log" "$OUT/level1.rec"
EXTRA_LOGS="$OUT/replay.log"

# A tuning change given to the window goes into the recording, and the replay plays with it.
open_game rec --record "$OUT/level1.rec" --seconds 300 --set FireRate.InitialPrice=60
play_level_one
sleep 0.5
# SDL turns the terminate signal into a quit: the window closes as if the player closed it.
kill -TERM "$GAME_PID"
code=0
wait "$GAME_PID" || code=$?
GAME_PID=""
[ $code -eq 0 ] || fail "railmag exited with $code"
recorded=$(grep -o 'state digest: [0-9a-f]*' "$LOG") || fail "the window printed no state digest"
grep -q '^tuning \["FireRate.InitialPrice=60"\]$' "$OUT/level1.rec" || fail "the recording lost the window's --set"

code=0
"$headless" --replay "$OUT/level1.rec" --verify --data-dir "$OUT/replay-data" 2>"$OUT/replay.log" || code=$?
[ $code -eq 0 ] || fail "the replay did not match (exit $code)"
replayed=$(grep -o 'state digest: [0-9a-f]*' "$OUT/replay.log") || fail "the replay printed no state digest"
[ "$recorded" = "$replayed" ] || fail "window: $recorded, replay: $replayed"

lines() { grep -E '^(scene loaded|panel|analytics): ' "$1"; }
diff <(lines "$LOG") <(lines "$OUT/replay.log") || fail "the replay's scene, panel or analytics lines differ"
grep -q '^panel: LevelCompletedPanel$' "$OUT/replay.log" || fail "the replay did not complete level 1"
cmp "$DATA/analytics.jsonl" "$OUT/replay-data/analytics.jsonl" || fail "the analytics logs differ"
cmp "$DATA/prefs.json" "$OUT/replay-data/prefs.json" || fail "the store files differ"
echo "level 1 recorded in the window ($(grep -c '^[0-9]' "$OUT/level1.rec") frames) and replayed headless: $replayed"
