#!/usr/bin/env bash
# A balance run played in three shards and merged gives the CSV one run writes, byte for byte,
# whatever order the shards are named in; a shard missing or given twice is refused.
#   balance_shards.sh RAILMAG_HEADLESS WORK_DIR
set -u
headless=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
run=(--balance --levels 1-2 --players 5 --jobs 2 --seed 21)

"$headless" "${run[@]}" --csv "$work/whole.csv" >/dev/null 2>"$work/whole.err" || fail "whole run: $(tail -3 "$work/whole.err")"
for k in 1 2 3; do
  "$headless" "${run[@]}" --shard "$k/3" --csv "$work/shard$k.csv" >"$work/shard$k.txt" 2>"$work/shard$k.err" \
    || fail "shard $k: $(tail -3 "$work/shard$k.err")"
done
grep -q '^balance: shard 3/3, 1 of 5 players, 2 level rows' "$work/shard3.txt" || fail "shard 3: $(cat "$work/shard3.txt")"
"$headless" --balance-merge "$work/shard3.csv" "$work/shard1.csv" "$work/shard2.csv" --csv "$work/merged.csv" \
    >"$work/merged.txt" 2>&1 || fail "merge: $(cat "$work/merged.txt")"
cmp "$work/whole.csv" "$work/merged.csv" || fail "the merged CSV differs from the whole run's"
grep -q '^balance: 5 players, 10 level rows' "$work/merged.txt" || fail "merge summary: $(cat "$work/merged.txt")"

out=$("$headless" --balance-merge "$work/shard1.csv" "$work/shard3.csv" --csv "$work/never.csv" 2>&1)
[ $? -eq 2 ] || fail "a missing shard: expected exit 2"
echo "$out" | grep -q 'player 2 is in no shard' || fail "a missing shard: $out"
out=$("$headless" --balance-merge "$work/shard1.csv" "$work/shard1.csv" --csv "$work/never.csv" 2>&1)
[ $? -eq 2 ] || fail "a shard given twice: expected exit 2"
echo "$out" | grep -q 'player 1 is in' || fail "a shard given twice: $out"
[ ! -e "$work/never.csv" ] || fail "a refused merge wrote its CSV"
echo "balance shards: ok"
