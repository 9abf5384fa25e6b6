#!/usr/bin/env bash
# The data directory a bot run or a replay makes for itself (no --data-dir) is gone once the run
# ends, whether it ended well or with an error, and --keep-data keeps it with the run's store.
# Each run has a TMPDIR of its own, so what it leaves there is counted exactly.
# usage: made_data_dirs.sh RAILMAG_HEADLESS OUT_DIR   (run from the source tree)
set -uo pipefail
headless=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAILED: $*" >&2; exit 1; }

"$headless" --bot --levels 1-1 --record "$out/bot.rec" --data-dir "$out/recorded" >/dev/null 2>"$out/recorded.log" \
  || fail "the recorded bot run failed: $(tail -3 "$out/recorded.log")"
sed 's/^end \([0-9]*\) .*/end \1 0000000000000000/' "$out/bot.rec" >"$out/other-end.rec"
mkfifo "$out/pipe.rec"

run() {  # NAME EXIT LEFT ARGS...: the run exits EXIT and leaves LEFT entries in its TMPDIR
  local name=$1 code=$2 left=$3; shift 3
  local tmp="$out/tmp-$name"
  mkdir -p "$tmp"
  TMPDIR="$tmp" timeout 120 "$headless" "$@" >/dev/null 2>"$out/$name.log"
  local got=$? n
  n=$(find "$tmp" -mindepth 1 -maxdepth 1 | wc -l)
  printf '%-26s exit %-3s %s left\n' "$name" "$got" "$n"
  [ "$got" -eq "$code" ] || fail "$name: exit $got, expected $code: $(tail -3 "$out/$name.log")"
  [ "$n" -eq "$left" ] || fail "$name: $n entries left in $tmp, expected $left: $(ls -A "$tmp")"
}
run bot 0 0 --bot --levels 1-1
run bot-kept 0 1 --bot --levels 1-1 --keep-data
run bot-recording-refused 2 0 --bot --levels 1-1 --record "$out/pipe.rec"
run replay 0 0 --replay "$out/bot.rec"
run replay-kept 0 1 --replay "$out/bot.rec" --keep-data
run replay-ending-elsewhere 1 0 --replay "$out/other-end.rec"
for kept in "$out"/tmp-bot-kept/railmag-bot-* "$out"/tmp-replay-kept/railmag-replay-*; do
  [ -s "$kept/prefs.json" ] || fail "$kept holds no store"
  grep -q "data: kept $kept" "$out"/*-kept.log || fail "no line says $kept was kept"
done
echo "made data directories are removed after every run, and kept when asked"
