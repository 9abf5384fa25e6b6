#!/usr/bin/env bash
# A small balance run, twice with one seed: the CSVs are byte for byte the same, every row is a
# level of a player, and the table is printed. A --set with an unknown key stops the run before
# anything plays, with exit 2 and the key named. Where matplotlib is installed, the plot is drawn.
#   balance_run.sh RAILMAG_HEADLESS WORK_DIR SOURCE_DIR
set -u
headless=$1 work=$2 source=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

for run in 1 2; do
  "$headless" --balance --levels 1-2 --players 3 --jobs 2 --seed 11 --csv "$work/run$run.csv" \
      >"$work/table$run.txt" 2>"$work/progress$run.txt" || fail "run $run exit $? ($(tail -3 "$work/progress$run.txt"))"
done
cmp "$work/run1.csv" "$work/run2.csv" || fail "two runs with seed 11 wrote different CSVs"
rows=$(tail -n +2 "$work/run1.csv" | wc -l)
[ "$rows" -eq 6 ] || fail "expected 6 rows (3 players x 2 levels), got $rows"
head -1 "$work/run1.csv" | grep -q '^player,level,seconds,money_earned,money_total,xp,upgrades_bought,shots_fired,shots_hit,result' \
  || fail "header: $(head -1 "$work/run1.csv")"
grep -q '^2 *3 *100% |' "$work/table1.txt" || fail "table: $(cat "$work/table1.txt")"
grep -q 'balance: players 3/3, levels 6/6' "$work/progress1.txt" || fail "progress: $(cat "$work/progress1.txt")"
# Another seed gives other players.
"$headless" --balance --levels 1-2 --players 3 --seed 12 --csv "$work/other.csv" >/dev/null 2>&1 || fail "seed 12 run"
cmp -s "$work/run1.csv" "$work/other.csv" && fail "seeds 11 and 12 gave the same CSV"

out=$("$headless" --balance --players 3 --set FireRate.InitialPrize=10 --csv "$work/never.csv" 2>&1)
code=$?
[ $code -eq 2 ] || fail "a bad --set key: exit $code, expected 2"
echo "$out" | grep -q 'FireRate.InitialPrize' || fail "the bad key is not named: $out"
[ ! -e "$work/never.csv" ] || fail "a refused run wrote its CSV"

if /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  /usr/bin/python3 "$source/scripts/balance-plot.py" "$work/run1.csv" "$work/plot.png" || fail "plot"
  [ -s "$work/plot.png" ] || fail "no plot written"
else
  echo "matplotlib is not installed: the plot is not drawn"
fi
echo "balance run: ok"
