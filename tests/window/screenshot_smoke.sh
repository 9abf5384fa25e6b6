#!/usr/bin/env bash
# The window under Xvfb: railmag opens, draws, writes its last frame, and the frame shows the game
# (the HUD's coin in its corner, a lit and shaded object in the middle), not only a sky.
# usage: screenshot_smoke.sh RAILMAG PNG_STATS OUT_DIR
set -euo pipefail
railmag=$1 stats=$2 out=$3
source "${BASH_SOURCE[0]%/*}/xvfb.sh"
start_xvfb
mkdir -p "$out"
# Mesa's drivers and libdbus keep a few allocations to the end of the process; in a sanitizer
# build that would fail the run for leaks that are not ours (the unit tests still check ours).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -f "$out/frame.png"

status=0
"$railmag" --data-dir "$out/screenshot-data" --frames 30 --fixed-step --screenshot "$out/frame.png" 2>"$out/railmag.log" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$out/railmag.log" >&2
  echo "FAILED: railmag exited with $status" >&2
  exit 1
fi
grep -q "window: screenshot written to" "$out/railmag.log" || { cat "$out/railmag.log" >&2; exit 1; }
"$stats" "$out/frame.png" --shows-game
