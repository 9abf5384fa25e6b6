#!/usr/bin/env bash
# railmag-headless --record and --replay as a player and a developer use them: the bot's Levels 1
# to 3 recorded and replayed to the same state digest, store file and log lines; then recordings
# that are broken, made on other content or not files at all, each refused with a message and an
# exit code, never a crash or a hang.
# usage: replay_program.sh RAILMAG_HEADLESS OUT_DIR   (run from the source tree)
set -uo pipefail
headless=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAILED: $*" >&2; exit 1; }
lines() { grep -E '^(scene loaded|panel|analytics): ' "$1"; }
digest() { grep -o 'state digest: [0-9a-f]*' "$1"; }

# --- the bot's Levels 1 to 3, recorded and replayed ---
"$headless" --bot --levels 1-3 --record "$out/bot.rec" --data-dir "$out/recorded" >"$out/bot.out" 2>"$out/recorded.log" \
  || fail "the recorded bot run failed: $(cat "$out/bot.out" "$out/recorded.log")"
[ "$(grep -c '^Level [0-9]*: completed' "$out/bot.out")" -eq 3 ] || fail "the bot did not complete 3 levels"
"$headless" --replay "$out/bot.rec" --data-dir "$out/replayed" >/dev/null 2>"$out/replayed.log" \
  || fail "the replay did not match: $(tail -3 "$out/replayed.log")"
[ -n "$(digest "$out/recorded.log")" ] || fail "the recorded run printed no state digest"
[ "$(digest "$out/recorded.log")" = "$(digest "$out/replayed.log")" ] \
  || fail "recorded $(digest "$out/recorded.log"), replayed $(digest "$out/replayed.log")"
cmp "$out/recorded/prefs.json" "$out/replayed/prefs.json" || fail "the store files differ"
cmp "$out/recorded/analytics.jsonl" "$out/replayed/analytics.jsonl" || fail "the analytics logs differ"
diff <(lines "$out/recorded.log") <(lines "$out/replayed.log") || fail "the scene, panel or analytics lines differ"
[ "$(lines "$out/replayed.log" | grep -c '^analytics: level_completed')" -eq 3 ] || fail "the replay completed fewer levels"
"$headless" --replay "$out/bot.rec" --verify --data-dir "$out/verified" 2>"$out/verified.log" >/dev/null \
  || fail "--verify found a departure: $(tail -2 "$out/verified.log")"
grep -q "matches the recorded run's ([0-9]* checks matched)" "$out/verified.log" || fail "--verify compared no checks"
# A replay never writes over a store that is already there.
"$headless" --replay "$out/bot.rec" --data-dir "$out/recorded" 2>"$out/taken.log"
[ $? -eq 2 ] && grep -q 'already holds a store' "$out/taken.log" || fail "a replay wrote into a player's store"

# The recording names the program and version that made it; one made by another version says so
# and plays on while the content is the same, and one from before recordings said plays as ever.
grep -q "^program railmag-headless $("$headless" --version | cut -d' ' -f2-)\$" "$out/bot.rec" \
  || fail "the recording does not name its program: $(sed -n 2p "$out/bot.rec")"
sed '2s/.*/program railmag 0.0 (1234abc)/' "$out/bot.rec" >"$out/older.rec"
"$headless" --replay "$out/older.rec" --data-dir "$out/older" >/dev/null 2>"$out/older.log" \
  || fail "a recording of another version did not replay: $(tail -3 "$out/older.log")"
[ "$(grep -c 'was recorded by railmag 0.0 (1234abc), this is railmag-headless' "$out/older.log")" -eq 1 ] \
  || fail "a replay of another version's recording did not say so once"
sed '2d' "$out/bot.rec" >"$out/unnamed.rec"
"$headless" --replay "$out/unnamed.rec" --data-dir "$out/unnamed" >/dev/null 2>"$out/unnamed.log" \
  || fail "a recording without its program line did not replay: $(tail -3 "$out/unnamed.log")"
! grep -q 'was recorded by' "$out/unnamed.log" || fail "a recording that names no program was taken for another version's"

# A run with a tuning change replays with it.
"$headless" --seconds 4 --set FireRate.InitialPrice=60 --record "$out/tuned.rec" --data-dir "$out/tuned" 2>"$out/tuned.log" \
  || fail "the tuned run failed: $(tail -3 "$out/tuned.log")"
grep -q '^tuning \["FireRate.InitialPrice=60"\]$' "$out/tuned.rec" || fail "the recording lost the tuning change"
"$headless" --replay "$out/tuned.rec" --data-dir "$out/tuned-replayed" 2>"$out/tuned-replay.log" >/dev/null || fail "the tuned replay did not match"
[ "$(digest "$out/tuned.log")" = "$(digest "$out/tuned-replay.log")" ] || fail "the tuned replay ended elsewhere"

# --- faults: each refused with its exit code and message, none crashes or hangs ---
h=$(grep -n '^frames$' "$out/bot.rec" | cut -d: -f1)  # frame N is on line h + N
head -n 9 "$out/bot.rec" >"$out/truncated.rec"
sed '1s/.*/railmag-session one/' "$out/bot.rec" >"$out/bad-header.rec"
sed 's/^20 \([^ ]*\) \([01]\) [^ ]* /20 \1 \2 27O /' "$out/bot.rec" >"$out/letters.rec"
sed "$((h + 30)){h;d};$((h + 31))G" "$out/bot.rec" >"$out/out-of-order.rec"
head -c 10485760 /dev/urandom >"$out/noise.rec"
mkfifo "$out/pipe.rec"
# A real change (the spacing of a JSON file is no change of content): one magnet interval of level 3.
cp -r content "$out/other-content" && sed -i '0,/\[0.05, /s//[0.051, /' "$out/other-content/scenes/level3.json"
grep -q '\[0.051, ' "$out/other-content/scenes/level3.json" || fail "the content copy was not changed"
recorded=$(sed -n 's/^content //p' "$out/bot.rec")
other=$("$headless" --validate "$out/other-content" >/dev/null && echo ok)
[ "$other" = ok ] || fail "the changed content copy does not validate"

check() {  # NAME EXIT TEXT ARGS...: the run exits EXIT within 180 s (no hang, also on a loaded machine) and its stderr holds TEXT
  local name=$1 code=$2 text=$3; shift 3
  timeout 180 "$headless" "$@" --data-dir "$out/fault-data" >/dev/null 2>"$out/fault.log"
  local got=$?
  printf '%-28s exit %-3s %s\n' "$name" "$got" "$(head -c 160 "$out/fault.log" | head -n1)"
  [ $got -eq "$code" ] || fail "$name: exit $got, expected $code: $(tail -5 "$out/fault.log")"
  grep -qF -- "$text" "$out/fault.log" || fail "$name: no '$text' in: $(cat "$out/fault.log")"
}
check "truncated file" 2 "recording '$out/truncated.rec' ends after line 9: expected 'tuning" --replay "$out/truncated.rec"
check "bad header" 2 "recording '$out/bad-header.rec' line 1: expected 'railmag-session 1'" --replay "$out/bad-header.rec"
check "a frame line with letters" 2 "recording '$out/letters.rec' line $((h + 20)): expected frame 20:" --replay "$out/letters.rec"
check "frames out of order" 2 "line $((h + 30)): expected frame 30: '30 <step in seconds> <held 0 or 1> <x> <y>' (frames go in order from 1)" \
  --replay "$out/out-of-order.rec"
check "10 MB of noise" 2 "recording '$out/noise.rec' line 1: expected 'railmag-session 1'" --replay "$out/noise.rec"
check "a pipe, not a file" 2 "recording '$out/pipe.rec' is not a regular file" --replay "$out/pipe.rec"
check "no such file" 2 "recording '$out/none.rec' does not exist" --replay "$out/none.rec"
check "other content" 3 "was recorded on content $recorded, but $out/other-content has content " \
  --replay "$out/bot.rec" --content "$out/other-content"
check "recording into a pipe" 2 "recording '$out/pipe.rec' is not a regular file" --seconds 1 --record "$out/pipe.rec"
check "--verify alone" 2 "--verify needs --replay" --verify
check "--replay with --bot" 2 "leave out --bot" --replay "$out/bot.rec" --bot
check "--record with --balance" 2 "--record records one run, and --balance plays many" \
  --balance --record "$out/balance.rec"
echo "recorded and replayed 3 levels: $(digest "$out/replayed.log"); every fault refused"
