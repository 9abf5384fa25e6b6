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
rows=$(grep -v '^#' "$work/run1.csv" | tail -n +2 | wc -l)
[ "$rows" -eq 6 ] || fail "expected 6 rows (3 players x 2 levels), got $rows"
# The run is named in the first lines, then the columns.
head -1 "$work/run1.csv" | grep -qx '# build game, seed 11, levels 1-2, players 3' || fail "first line: $(head -1 "$work/run1.csv")"
grep -v '^#' "$work/run1.csv" | head -1 | grep -q '^player,level,seconds,money_earned,money_total,xp,upgrades_bought,shots_fired,shots_hit,result' \
  || fail "header: $(grep -v '^#' "$work/run1.csv" | head -1)"
grep -q '^2 *3 *100% |' "$work/table1.txt" || fail "table: $(cat "$work/table1.txt")"
grep -q 'balance: players 3/3, levels 6/6' "$work/progress1.txt" || fail "progress: $(cat "$work/progress1.txt")"
grep -qx 'balance: 3 players, 2 at once' "$work/progress1.txt" || fail "--jobs 2: $(head -1 "$work/progress1.txt")"
# Without --jobs, as many at once as there are processors the run may use, not the machine's.
if command -v taskset >/dev/null; then
  taskset -c 0 "$headless" --balance --levels 1-1 --players 2 --csv "$work/one.csv" >/dev/null 2>"$work/one.txt" \
    || fail "one processor: $(tail -3 "$work/one.txt")"
  grep -qx 'balance: 2 players, 1 at once' "$work/one.txt" || fail "one processor: $(head -1 "$work/one.txt")"
fi
# Another seed gives other players.
"$headless" --balance --levels 1-2 --players 3 --seed 12 --csv "$work/other.csv" >/dev/null 2>&1 || fail "seed 12 run"
cmp -s "$work/run1.csv" "$work/other.csv" && fail "seeds 11 and 12 gave the same CSV"

out=$("$headless" --balance --players 3 --set FireRate.InitialPrize=10 --csv "$work/never.csv" 2>&1)
code=$?
[ $code -eq 2 ] || fail "a bad --set key: exit $code, expected 2"
echo "$out" | grep -q 'FireRate.InitialPrize' || fail "the bad key is not named: $out"
[ ! -e "$work/never.csv" ] || fail "a refused run wrote its CSV"

# A mode is played by its own bot: its players complete levels, and a build that fires no shots
# leaves those cells empty. A build the bot cannot play is refused, not reported as failed players.
"$headless" --build merge_gate --balance --levels 1-1 --players 2 --csv "$work/mode.csv" >/dev/null 2>&1 || fail "merge_gate run"
grep -q '^1,1,[0-9.]*,[0-9.]*,[0-9.]*,[0-9.]*,[0-9]*,,,completed,' "$work/mode.csv" || fail "merge_gate rows: $(cat "$work/mode.csv")"
out=$("$headless" --build demo --balance --players 2 --csv "$work/demo.csv" 2>&1); code=$?
[ $code -eq 2 ] && [ ! -e "$work/demo.csv" ] || fail "--build demo --balance: exit $code: $out"

# The default CSV is never written over unless --force says so; a --set that reaches nothing
# warns, and with --strict stops the run; an upgrade name taken by another is refused.
(cd "$work" && echo keep >balance.csv && "$headless" --balance --levels 1-1 --players 1 >/dev/null 2>"$work/kept.txt"); code=$?
[ $code -eq 2 ] && grep -qx keep "$work/balance.csv" && grep -q 'balance.csv is there already' "$work/kept.txt" \
  || fail "an existing balance.csv: exit $code: $(cat "$work/kept.txt")"
(cd "$work" && "$headless" --balance --levels 1-1 --players 1 --force \
   --set ShooterGate.ShooterGateController.BuffAmount=8 >/dev/null 2>"$work/forced.txt") || fail "--force: $(cat "$work/forced.txt")"
grep -q '^# set ShooterGate.ShooterGateController.BuffAmount=8$' "$work/balance.csv" || fail "the --set is not in the CSV"
grep -q 'warning: --set ShooterGate.ShooterGateController.BuffAmount=8: every copy' "$work/forced.txt" \
  || fail "no warning for a shadowed --set: $(cat "$work/forced.txt")"
out=$("$headless" --balance --players 1 --strict --set ShooterGate.ShooterGateController.BuffAmount=8 --csv "$work/never.csv" 2>&1); code=$?
[ $code -eq 2 ] && [ ! -e "$work/never.csv" ] || fail "--strict: exit $code: $out"
out=$("$headless" --balance --players 1 --set FireRate.UpgradeName=Range --csv "$work/never.csv" 2>&1); code=$?
[ $code -eq 2 ] && echo "$out" | grep -q 'is taken by Range' || fail "an upgrade name clash: exit $code: $out"

if /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  /usr/bin/python3 "$source/scripts/balance-plot.py" "$work/run1.csv" "$work/plot.png" || fail "plot"
  [ -s "$work/plot.png" ] || fail "no plot written"
  /usr/bin/python3 "$source/scripts/balance-plot.py" "$work/run1.csv" "$work/other.csv" "$work/both.png" || fail "overlay"
  /usr/bin/python3 "$source/scripts/balance-plot.py" "$work/mode.csv" "$work/mode.png" || fail "a mode's plot"
else
  echo "matplotlib is not installed: the plot is not drawn"
fi
echo "balance run: ok"
