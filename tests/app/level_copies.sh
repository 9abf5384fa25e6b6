#!/usr/bin/env bash
# Level scenes written as copies of templates, and the tools that keep them so:
#  1. railmag-headless --dump-scene prints what a level builds; a scene that cannot be read or
#     built exits 1 and names it.
#  2. scripts/level_copies.py turns objects written out in full (four gates, two of them with
#     fewer or more chains than their template) into copies of their templates that build the
#     same, byte for byte in the dump.
#  3. The shipped levels are in the script's own form: rewriting them again changes no byte.
# Works on a copy of the content folder. usage: level_copies.sh RAILMAG_HEADLESS SOURCE_DIR WORK_DIR
set -u
headless=$1 source=$2 work=$3
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null 2>&1 || { echo "python3 is not installed: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
cp -r "$source/content" "$work/content"
scenes="$work/content/scenes"

# 1. The dump, and its refusals.
"$headless" --dump-scene "$scenes/level1.json" >"$work/level1.dump" 2>"$work/dump.err" || fail "dump: $(cat "$work/dump.err")"
python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); assert d["objects"] and d["sharedPaths"] == []' \
  "$work/level1.dump" || fail "the dump is no scene: $(head -c 300 "$work/level1.dump")"
grep -q '"path": "Gates/Double1/Left"' "$work/level1.dump" || fail "the dump has no path inside a copy"
out=$("$headless" --dump-scene "$scenes/nothing.json" 2>&1); code=$?
[ $code -eq 1 ] && echo "$out" | grep -q "nothing.json: cannot be read" || fail "a missing scene: exit $code, $out"
echo '{"objects": [{"template": "NoSuchTemplate"}]}' >"$scenes/broken.json"
out=$("$headless" --dump-scene "$scenes/broken.json" 2>&1); code=$?
[ $code -eq 1 ] && echo "$out" | grep -q 'broken.json: /objects/0/template: no template named "NoSuchTemplate"' ||
  fail "a scene that does not build: exit $code, $out"
rm "$scenes/broken.json"

# 2. Objects in full become copies.
cp "$source/tests/app/level_copies/gates_in_full.json" "$scenes/gates.json"
"$headless" --dump-scene "$scenes/gates.json" >"$work/gates-before.dump" || fail "the gates in full do not build"
python3 "$source/scripts/level_copies.py" --headless "$headless" "$scenes/gates.json" >"$work/gates.out" 2>&1 ||
  fail "rewriting the gates: $(cat "$work/gates.out")"
"$headless" --dump-scene "$scenes/gates.json" | cmp -s - "$work/gates-before.dump" || fail "the copies build something else"
python3 -c 'import json, sys; g = json.load(open(sys.argv[1]))["objects"][0]["children"]
assert [(c.get("template"), c["name"]) for c in g] == [("ShooterGate", "Gate3"), ("MoneyBox", "Box2"),
                                                       ("ChainedGate", "Chained2"), ("ChainedGate", "Chained10")]
assert g[0]["fields"] == [{"type": "ShooterGateController", "BuffAmount": 3}]
# Six chains of the template'"'"'s ten, and twelve.
assert g[2]["remove"] == ["Chains/Chain%d" % i for i in range(6, 10)]
assert [(a["under"], a["name"]) for a in g[3]["add"]] == [("Chains", "Chain10"), ("Chains", "Chain11")]' \
  "$scenes/gates.json" || fail "not the copies expected: $(cat "$scenes/gates.json")"
[ "$(wc -l <"$scenes/gates.json")" -lt 80 ] || fail "the copies are long: $(cat "$scenes/gates.json")"
rm "$scenes/gates.json"

# 3. The shipped levels again.
python3 "$source/scripts/level_copies.py" --headless "$headless" "$scenes"/level[0-9]*.json >"$work/levels.out" 2>&1 ||
  fail "rewriting the levels: $(cat "$work/levels.out")"
for f in "$scenes"/level[0-9]*.json; do
  cmp -s "$f" "$source/content/scenes/${f##*/}" || fail "${f##*/} is not in the rewrite's form"
done
echo "level copies: ok"
