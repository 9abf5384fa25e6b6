#!/usr/bin/env bash
# Bad input to railmag-headless, one line a case: files that are pipes, devices or links to them
# in place of a scene, a CSV or a recording; JSON nested deep enough to break a recursive reader;
# flags given without their mode. Each ends with its exit code and a message that names what and
# where, within a bound (no hang), and never with a crash.
# usage: bad_input.sh RAILMAG_HEADLESS OUT_DIR   (run from the source tree)
set -uo pipefail
headless=$1 out=$2
rm -rf "$out" && mkdir -p "$out"
fail() { echo "FAILED: $*" >&2; exit 1; }

check() {  # NAME EXIT TEXT ARGS...: the run exits EXIT within 60 s and its stderr holds TEXT
  local name=$1 code=$2 text=$3; shift 3
  timeout 60 "$headless" "$@" >/dev/null 2>"$out/case.log"
  local got=$?
  printf '%-36s exit %-3s %s\n' "$name" "$got" "$(head -c 200 "$out/case.log" | head -n1)"
  [ $got -eq "$code" ] || fail "$name: exit $got, expected $code: $(tail -5 "$out/case.log")"
  grep -qF -- "$text" "$out/case.log" || fail "$name: no '$text' in: $(head -c 2000 "$out/case.log")"
}

# --- files that are not regular files: refused at once, never waited on or read without end ---
mkdir -p "$out/c/scenes"
mkfifo "$out/c/scenes/pipe.json" "$out/pipe.csv"
ln -s /dev/zero "$out/c/scenes/zero.json"
check "--dump-scene of a pipe" 1 "$out/c/scenes/pipe.json: cannot be read (not a regular file)" \
  --dump-scene "$out/c/scenes/pipe.json"
check "--dump-scene /dev/zero" 1 "/dev/zero: cannot be read (not a regular file)" --dump-scene /dev/zero
check "--dump-scene of a link to /dev/zero" 1 "$out/c/scenes/zero.json: cannot be read (not a regular file)" \
  --dump-scene "$out/c/scenes/zero.json"
check "--build-level-end of a pipe" 1 "$out/c/scenes/pipe.json: cannot be read (not a regular file)" \
  --build-level-end "$out/c/scenes/pipe.json"
check "--balance --csv into a pipe" 2 "--csv $out/pipe.csv cannot be written (not a regular file)" \
  --balance --players 1 --levels 1-1 --csv "$out/pipe.csv"
[ -p "$out/pipe.csv" ] || fail "the pipe given as --csv was replaced"

# --- content folders: every build's folder is checked, and entries that are no file are named ---
cp -r content "$out/broken-mode"
echo '{"parts": [' >"$out/broken-mode/modes/runner_gate/models/Broken.json"
check "--validate with a mode's broken model" 1 \
  "$out/broken-mode/modes/runner_gate/models/Broken.json: /parts: not valid JSON: parse error at line 2, column 1" \
  --validate "$out/broken-mode"
check "--build runner_gate --validate" 1 "$out/broken-mode/modes/runner_gate/models/Broken.json: /parts: not valid JSON" \
  --build runner_gate --validate --content "$out/broken-mode"
check "--build runner_gate with it" 3 "$out/broken-mode/modes/runner_gate/models/Broken.json: /parts: not valid JSON" \
  --build runner_gate --content "$out/broken-mode" --seconds 1 --data-dir "$out/broken-mode-data"
for entry in pipe zero folder models; do
  rm -rf "$out/odd-$entry" && cp -r content "$out/odd-$entry"
done
mkfifo "$out/odd-pipe/scenes/extra.json"
ln -s /dev/zero "$out/odd-zero/templates/Zero.json"
mkdir "$out/odd-folder/assets/x.json"
rm -rf "$out/odd-models/modes/runner_gate/models" && echo >"$out/odd-models/modes/runner_gate/models"
check "a pipe among the scenes" 1 "$out/odd-pipe/scenes/extra.json: /: not a regular file (a pipe, a device or a broken link)" \
  --validate "$out/odd-pipe"
check "a link to /dev/zero among the templates" 1 \
  "$out/odd-zero/templates/Zero.json: /: not a regular file (a pipe, a device or a broken link)" --validate "$out/odd-zero"
check "a folder named x.json" 1 "$out/odd-folder/assets/x.json: /: a folder named like a content file" \
  --validate "$out/odd-folder"
check "models/ as a plain file" 1 "$out/odd-models/modes/runner_gate/models: /: not a folder: models/ holds content files" \
  --validate "$out/odd-models"
check "a pipe among the scenes, played" 3 "$out/odd-pipe/scenes/extra.json: /: not a regular file" \
  --content "$out/odd-pipe" --seconds 1 --data-dir "$out/odd-pipe-data"
[ ! -e "$out/odd-pipe-data/prefs.json" ] || fail "refused content wrote a store"

# --- JSON nested 200,000 deep in the data folder: the defaults, one line, and the run goes on ---
mkdir -p "$out/deep-data"
python3 -c "print('{\"a\": ' + '[' * 200000 + ']' * 200000 + '}')" >"$out/deep-data/remote_config.json"
check "a remote config nested too deep" 0 \
  "remote config $out/deep-data/remote_config.json: arrays and objects are nested more than 256 deep (at line 1, column 262); using defaults" \
  --seconds 1 --record "$out/deep.rec" --data-dir "$out/deep-data"
grep -qx 'remote none' "$out/deep.rec" || fail "the recording kept a remote config the game did not use"

# --- flags that belong to a mode, given without it ---
check "--players without --balance" 2 "railmag-headless: --players needs --balance" --players 3
check "--jobs without --balance" 2 "railmag-headless: --jobs needs --balance" --jobs 2
check "--csv without --balance" 2 "railmag-headless: --csv needs --balance" --csv "$out/a.csv"
check "--levels without --bot" 2 "railmag-headless: --levels needs --bot or --balance" --levels 1-2
check "--keep-data without --bot" 2 "railmag-headless: --keep-data needs --bot or --replay" --keep-data
[ ! -e "$out/a.csv" ] || fail "a refused run wrote its CSV"
echo "every bad input refused"
