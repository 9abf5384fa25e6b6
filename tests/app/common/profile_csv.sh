#!/usr/bin/env bash
# railmag-headless --profile FILE writes a row of phase times for every frame it runs, under a
# header naming each phase; a file that cannot be written stops the run before it plays (exit 2),
# and one that cannot be written whole ends it with exit 5.
#   profile_csv.sh RAILMAG_HEADLESS WORK_DIR
set -u
headless=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

"$headless" --seconds 2 --data-dir "$work/data" --profile "$work/frames.csv" >"$work/out.txt" 2>&1 \
  || fail "run: $(tail -3 "$work/out.txt")"
header=$(head -1 "$work/frames.csv")
[ "$header" = "frame,wall_s,input_ms,fixed_ms,update_ms,routines_ms,tweens_ms,late_ms,draw_ms,swap_ms,end_ms,total_ms" ] \
  || fail "header: $header"
rows=$(tail -n +2 "$work/frames.csv" | wc -l)
[ "$rows" -ge 120 ] || fail "expected a row for each of at least 120 frames, got $rows"
bad=$(tail -n +2 "$work/frames.csv" | awk -F, 'NF != 12 || $1 != NR { print NR; exit }')
[ -z "$bad" ] || fail "row $bad is not frame $bad with 12 cells"

out=$("$headless" --seconds 1 --data-dir "$work/data" --profile "$work/no/such/dir/frames.csv" 2>&1)
[ $? -eq 2 ] || fail "an unwritable --profile: expected exit 2"
echo "$out" | grep -q -- "--profile $work/no/such/dir/frames.csv cannot be written" || fail "message: $out"
# A file that fills up on the way (a full disk) is said, and the run does not end as a success.
if [ -w /dev/full ]; then
  out=$("$headless" --seconds 2 --data-dir "$work/data" --profile /dev/full 2>&1)
  code=$?
  [ $code -eq 5 ] || fail "a --profile that fills up: expected exit 5, got $code"
  echo "$out" | grep -q "profile: /dev/full could not be written whole" || fail "message: $out"
fi
echo "profile csv: ok"
