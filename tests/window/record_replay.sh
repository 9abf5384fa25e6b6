#!/usr/bin/env bash
# Level 1 played in the window with real X input while it records the session, then replayed
# headless: the replay must end in the state digest the window printed, with the same scene,
# panel and analytics lines, the same analytics log and the same store file.
# usage: record_replay.sh RAILMAG RAILMAG_HEADLESS OUT_DIR
set -euo pipefail
railmag=$1 headless=$2 out=$3
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (apt-get install xdotool)"
start_xvfb
mkdir -p "$out"
rm -rf "$out/rec-data" "$out/replay-data" "$out/rec.log" "$out/replay.log" "$out/level1.rec"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$railmag" --data-dir "$out/rec-data" --record "$out/level1.rec" --seconds 300 2>"$out/rec.log" &
pid=$!
fail() { echo "FAILED: $*" >&2; cat "$out/rec.log" >&2; [ ! -e "$out/replay.log" ] || cat "$out/replay.log" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
waitfor() { wait_in_log "$out/rec.log" "$1" "$2"; }

waitfor "panel: StartPanel" 90 || fail "the start panel never showed"
find_game_window || fail "no Railmag window on the display"
code=0
play_level_one "$out/rec.log" || code=$?
[ $code -ne 1 ] || fail "the press did not start the level"
[ $code -ne 2 ] || fail "the level did not complete"
[ $code -ne 3 ] || fail "the magnet never handed over to the gun"
sleep 0.5
# SDL turns the terminate signal into a quit: the window closes as if the player closed it.
kill -TERM "$pid"
wait "$pid" || fail "railmag exited with $?"
recorded=$(grep -o 'state digest: [0-9a-f]*' "$out/rec.log") || fail "the window printed no state digest"

"$headless" --replay "$out/level1.rec" --verify --data-dir "$out/replay-data" 2>"$out/replay.log" \
  || fail "the replay did not match (exit $?)"
replayed=$(grep -o 'state digest: [0-9a-f]*' "$out/replay.log") || fail "the replay printed no state digest"
[ "$recorded" = "$replayed" ] || fail "window: $recorded, replay: $replayed"

lines() { grep -E '^(scene loaded|panel|analytics): ' "$1"; }
diff <(lines "$out/rec.log") <(lines "$out/replay.log") || fail "the replay's scene, panel or analytics lines differ"
grep -q '^panel: LevelCompletedPanel$' "$out/replay.log" || fail "the replay did not complete level 1"
cmp "$out/rec-data/analytics.jsonl" "$out/replay-data/analytics.jsonl" || fail "the analytics logs differ"
cmp "$out/rec-data/prefs.json" "$out/replay-data/prefs.json" || fail "the store files differ"
echo "level 1 recorded in the window ($(grep -c '^[0-9]' "$out/level1.rec") frames) and replayed headless: $replayed"
