#!/usr/bin/env bash
# Kills a bot run with SIGKILL at a random moment, again and again, on one data directory. Each
# run goes on from the level the store holds. After every kill the store must load whole (no
# file moved aside, no error about it on the next start), its level must never go back, and it
# must hold at least the level after the last one the bot reported completed (the next-level
# press writes it before the report). After the last kill one short start must leave no
# temporary file behind.
# Usage: kill_during_play.sh RAILMAG_HEADLESS WORK_DIR [KILLS] [MAX_DELAY_MS]
set -euo pipefail
headless=$1
work=$2
kills=${3:-200}
max_delay_ms=${4:-250}

data="$work/data"
rm -rf "$work"
mkdir -p "$data"
started_ms=$(($(date +%s%N) / 1000000))

stored_level() {
  # One value a line in the store: '    "Level": {"int": 7},'
  sed -n 's/^ *"Level": {"int": \(-\{0,1\}[0-9]*\)}.*/\1/p' "$data/prefs.json" 2>/dev/null | head -1 || true
}
fail() {
  echo "kill test: FAILED after $1 kills: $2"
  for f in "$work"/run.out "$work"/run.err; do [ -f "$f" ] && { echo "--- $f"; tail -5 "$f"; }; done
  exit 1
}

level=1
completed_total=0
kills_in_save_window=0
for ((i = 1; i <= kills; i++)); do
  from=$(stored_level)
  from=${from:-1}
  "$headless" --bot --levels "$from-100000" --data-dir "$data" --no-analytics \
    >"$work/run.out" 2>"$work/run.err" &
  pid=$!
  delay_ms=$((RANDOM % (max_delay_ms + 1)))
  sleep "$(printf '0.%03d' "$delay_ms")"
  kill -KILL "$pid" 2>/dev/null || true
  if { wait "$pid"; } 2>/dev/null; then fail "$i" "the run ended on its own before the kill"; fi

  complaint=$(grep "preference store" "$work/run.err" | grep -v "temporary file" | head -1 || true)
  [ -z "$complaint" ] || fail "$i" "the store was reported at start: $complaint"
  if compgen -G "$data/prefs.json.corrupt-*" >/dev/null; then fail "$i" "a store was moved aside"; fi
  now=$(stored_level)
  [ -n "$now" ] || { [ "$level" -eq 1 ] || fail "$i" "the store lost its level"; now=1; }
  [ "$now" -ge "$level" ] || fail "$i" "the stored level went back from $level to $now"
  last_done=$(sed -n 's/^Level \([0-9]*\): completed.*/\1/p' "$work/run.out" | tail -1)
  if [ -n "$last_done" ]; then
    completed_total=$((completed_total + $(grep -c '^Level [0-9]*: completed' "$work/run.out")))
    [ "$now" -gt "$last_done" ] || fail "$i" "level $last_done was reported completed, the store holds $now"
  fi
  compgen -G "$data/prefs.json.tmp-*" >/dev/null && kills_in_save_window=$((kills_in_save_window + 1))
  level=$now
done

# The next start clears what the killed saves left.
"$headless" --seconds 0 --data-dir "$data" --no-analytics >"$work/run.out" 2>"$work/run.err" ||
  fail "$kills" "the start after the last kill failed"
if compgen -G "$data/prefs.json.tmp-*" >/dev/null; then fail "$kills" "temporary files are left: $(ls "$data")"; fi
if compgen -G "$data/prefs.json.corrupt-*" >/dev/null; then fail "$kills" "a store was moved aside"; fi
if grep -q "no preference store open" "$work/run.err"; then fail "$kills" "the store was read after it closed"; fi
ms=$(($(date +%s%N) / 1000000 - started_ms))
echo "kill test: $kills kills in $((ms / 1000)).$(printf '%03d' $((ms % 1000))) s, 0 corrupt stores, the level never went back" \
  "(1 to $level, $completed_total levels reported completed), $kills_in_save_window kills left a" \
  "temporary file, none left after the next start"
