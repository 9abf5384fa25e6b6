#!/usr/bin/env bash
# Both programs find the game's content next to themselves, whatever folder they start in: run
# from an empty folder they load the game's Loader scene. Copied to a folder with no content
# beside them, they stop with exit 3 and name the folders they looked in.
# usage: content_location.sh RAILMAG RAILMAG_HEADLESS OUT_DIR
set -euo pipefail
railmag=$1 headless=$2 out=$3
source "${BASH_SOURCE[0]%/*}/../window/xvfb.sh"
rm -rf "$out" && mkdir -p "$out/elsewhere" "$out/lone/bin"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() { echo "FAILED: $*" >&2; exit 1; }
cd "$out/elsewhere"

"$headless" --data-dir "$out/data" --seconds 1 >"$out/headless.log" 2>&1 || fail "headless exited with $?: $(cat "$out/headless.log")"
grep -q "scene loaded: Loader" "$out/headless.log" || fail "headless did not load the Loader: $(cat "$out/headless.log")"

# The window: under Xvfb where it is installed, else drawn off screen with no X server.
if command -v Xvfb >/dev/null 2>&1; then start_xvfb; else export SDL_VIDEODRIVER=offscreen; fi
"$railmag" --data-dir "$out/data" --frames 20 >"$out/window.log" 2>&1 || fail "railmag exited with $?: $(cat "$out/window.log")"
grep -q "scene loaded: Loader" "$out/window.log" || fail "railmag did not load the Loader: $(cat "$out/window.log")"

for program in "$headless" "$railmag"; do
  # A hard link where the build tree allows one: a sanitizer build's programs are hundreds of
  # megabytes each, slow to copy on a busy disk.
  ln -f "$program" "$out/lone/bin/" 2>/dev/null || cp "$program" "$out/lone/bin/"
  name=$(basename "$program")
  code=0
  "$out/lone/bin/$name" --data-dir "$out/lone/data" --seconds 1 >"$out/lone.log" 2>&1 || code=$?
  [ "$code" -eq 3 ] || fail "$name with no content beside it exited with $code, not 3: $(cat "$out/lone.log")"
  grep -q "no game content found.*looked in $out/lone/share/railmag/content, $out/lone/bin/content" "$out/lone.log" \
    || fail "$name did not name where it looked: $(cat "$out/lone.log")"
  [ ! -e "$out/lone/data" ] || fail "$name touched the store before stopping"
done
echo "both programs found their content from $out/elsewhere"
