#!/usr/bin/env bash
# railmag-headless --resave: every shipped scene of every build, loaded through the level
# editor's model and saved again, is the same bytes; a scene that does not load is refused and
# left as it was. Works on a copy of the content folder. usage: resave.sh RAILMAG_HEADLESS SOURCE_DIR WORK_DIR
set -u
headless=$1 source=$2 work=$3
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work"
cp -r "$source/content" "$work/content"
count=0
for scene in "$work"/content/scenes/*.json "$work"/content/modes/*/scenes/*.json; do
  out=$("$headless" --resave "$scene" 2>&1) || fail "$scene: $out"
  echo "$out" | grep -q 'resaved, byte-identical' || fail "$out"
  original=$source/${scene#"$work"/}
  cmp -s "$scene" "$original" || fail "$scene is no longer the bytes of $original"
  count=$((count + 1))
done
[ "$count" -ge 30 ] || fail "only $count scenes found"
# A scene that does not load is not written.
broken=$work/content/scenes/broken.json
printf '{"objects": [{"template": "NoSuchTemplate"}]}' >"$broken"
out=$("$headless" --resave "$broken" 2>&1); code=$?
[ $code -eq 1 ] && echo "$out" | grep -q 'no template named "NoSuchTemplate"' || fail "a broken scene: exit $code, $out"
[ "$(cat "$broken")" = '{"objects": [{"template": "NoSuchTemplate"}]}' ] || fail "the broken scene was written"
rm -rf "$work"
echo "resave: $count scenes came back byte-identical"
